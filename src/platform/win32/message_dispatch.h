#pragma once

#include <windows.h>

namespace tunelode::win32 {

// Hands one message to its window. Enter presses the button our windows'
// rule names; other messages for our dialogs pass through the dialog
// keyboard interface first (Tab, arrow keys).
void DispatchOne(MSG& message);

} // namespace tunelode::win32
