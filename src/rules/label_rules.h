#pragma once

#include "platform/layout.h"

#include <functional>
#include <string>
#include <string_view>

namespace tunelode::rules {

// How a window sets its texts, whichever toolkit draws them. The layouts
// were measured with the classic 8-point dialog font; a desktop font of
// other widths must neither shrink one label below the others nor cut a
// text short where there is room for it.

// The family of the dialog font, which every control whose layout names no
// family of its own is drawn in: the classic one where the system has it
// (`installed` tells), else Arial, whose widths come nearest to it and which
// desktops without it give as a font of the same widths (Liberation Sans,
// Arimo, Nimbus Sans).
std::string DialogFontFamily(const std::function<bool(std::string_view family)>& installed);

enum class LabelFlow {
    OneLine, // one line, never wrapped: it runs on to the label's reach, and is cut there
    Wrapped, // wrapped at word breaks within the box
};

// A box at least two lines high (a line is 1.2 times the font's size, as the
// classic font sets it) wraps its text; a lower one holds one line.
LabelFlow FlowOf(const platform::ControlLayout& label);

// How far, in twips from its left edge, a one-line label's text may run:
// up to the next control to its right that shares any of its height, else
// as near the window's right edge as the label is to its left one; never
// less than its box. The text is drawn in the dialog font at its layout
// size; what a wider font puts past the reach is cut.
int LabelReach(const platform::WindowLayout& layout, const platform::ControlLayout& label);

} // namespace tunelode::rules
