#pragma once

#include <windows.h>

namespace tunelode::win32 {

// The DPI a window is drawn at: its own screen's where Windows tells it
// (Windows 10 version 1607 on, per-monitor aware), else the system's
// logical DPI, which older versions use for every screen.
int WindowDpi(HWND window);

} // namespace tunelode::win32
