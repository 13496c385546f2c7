#pragma once

#include <functional>

namespace tunelode::qt {

// The one line the program prints when it cannot open a window.
inline constexpr const char* noDisplayMessage = "Tunelode needs a desktop session (no display found).";

using EnvironmentLookup = std::function<const char*(const char* name)>;

// Whether Qt will find a display, judged from the environment before any
// QApplication exists (Qt aborts the process when it cannot connect):
// QT_QPA_PLATFORM, or else DISPLAY and WAYLAND_DISPLAY.
bool displayAvailable(const EnvironmentLookup& environment);
bool displayAvailable(); // the process's environment

} // namespace tunelode::qt
