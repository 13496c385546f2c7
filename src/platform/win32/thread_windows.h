#pragma once

#include <windows.h>

#include <vector>

namespace tunelode::win32 {

// Disables every visible, enabled top-level window of this thread but
// `except`, as a modal window or message box must; returns those it disabled.
std::vector<HWND> DisableThreadWindows(HWND except);
// Enables again the windows that still exist, and forgets them.
void EnableWindows(std::vector<HWND>& windows);

} // namespace tunelode::win32
