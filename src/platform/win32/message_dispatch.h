#pragma once

#include <windows.h>

namespace tunelode::win32 {

// Hands one message to its window. Messages for our dialogs pass through the
// dialog keyboard interface first (Tab, arrow keys, Enter for the default button).
void DispatchOne(MSG& message);

} // namespace tunelode::win32
