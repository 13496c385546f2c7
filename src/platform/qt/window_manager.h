#pragma once

namespace tunelode::qt {

// Whether a window manager will maximise a window asked to show maximised.
// On X11 that takes one that announces it (EWMH: _NET_SUPPORTING_WM_CHECK,
// and _NET_WM_STATE_MAXIMIZED_VERT among _NET_SUPPORTED); with none, or one
// that does not say so, a window asked to maximise keeps its size. Other
// platforms maximise themselves. Asks the display server each time.
bool WindowManagerMaximises();

} // namespace tunelode::qt
