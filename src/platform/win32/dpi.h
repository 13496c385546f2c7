#pragma once

#include <windows.h>

namespace tunelode::win32 {

// The DPI a window is drawn at: its own screen's where Windows tells it
// (Windows 10 version 1607 on, per-monitor aware), else the system's
// logical DPI, which older versions use for every screen.
int WindowDpi(HWND window);

// The outer rectangle of a window whose inner (client) area is `inner`, with
// its frame drawn at `dpi`.
RECT OuterRect(const RECT& inner, DWORD style, DWORD exStyle, int dpi);

} // namespace tunelode::win32
