#pragma once

#include <functional>

namespace tunelode::qt {

// The one line the program prints when it cannot open a window.
inline constexpr const char* kNoDisplayMessage = "Tunelode needs a desktop session (no display found).";

using EnvironmentLookup = std::function<const char*(const char* name)>;

// Whether Qt will find a display, judged from the environment before any
// QApplication exists (Qt aborts the process when it cannot connect):
// QT_QPA_PLATFORM, or else DISPLAY and WAYLAND_DISPLAY.
bool DisplayAvailable(const EnvironmentLookup& environment);
bool DisplayAvailable(); // the process's environment

// Covers what the environment cannot tell: a display that does not answer
// (DISPLAY=:7, a garbage DISPLAY, WAYLAND_DISPLAY with no server) or a
// platform name Qt does not know. Qt reports these with a fatal message and
// aborts; while a guard lives, a fatal message ends the process instead with
// kNoDisplayMessage on stderr and exit code 1. Qt's other messages are held
// back meanwhile and passed on when the guard goes, so a failed start shows
// the one line only. Make one around the construction of the QApplication.
class DisplayStartGuard {
public:
    DisplayStartGuard();
    ~DisplayStartGuard();
    DisplayStartGuard(const DisplayStartGuard&) = delete;
    DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;
};

} // namespace tunelode::qt
