#pragma once

#include "platform/layout.h"

#include <vector>

namespace tunelode::rules {

// Rules every window follows, whichever toolkit builds it. A backend asks
// these and makes only the toolkit calls that carry the answer out.

// The layouts are measured for the classic 8-point dialog font.
inline constexpr double kDefaultFontPoints = 8.0;

// The font a control is built with: the layout's size and weight, also when
// it names no family (the family then is the platform's dialog font).
platform::Font ResolvedFont(const platform::Font& font);

// Labels, lines and the media player never take the keyboard focus.
bool TakesFocus(platform::ControlKind kind);

// The controls that take the focus, in tab order: ascending tabIndex, layout
// order among equal ones. The first has the focus when the window opens.
std::vector<const platform::ControlLayout*> TabOrder(const platform::WindowLayout& layout);

// A main window appears maximised the first time it is shown, however it
// is shown (a plain show included); later shows keep the state the user gave it.
bool FirstShownMaximized(platform::WindowKind kind);

} // namespace tunelode::rules
