/*
 * Works out, in twips, how a label's text is set. FlowOf compares the box height with a line of
 * the label's resolved font, and LabelReach widens a one-line label towards its right-hand
 * neighbours.
 */
#include "rules/label_rules.h"

#include "rules/window_rules.h"

#include <algorithm>

namespace tunelode::rules {

using platform::ControlKind;
using platform::ControlLayout;
using platform::WindowLayout;

namespace {

constexpr int kTwipsPerPoint = 20;
constexpr double kLineSpacing = 1.2; // a line's height for a font's size

bool SharesHeight(const ControlLayout& a, const ControlLayout& b)
{
    return a.top < b.top + b.height && b.top < a.top + a.height;
}

} // namespace

std::string DialogFontFamily(const std::function<bool(std::string_view family)>& installed)
{
    constexpr const char* kClassic = "MS Sans Serif";
    return installed(kClassic) ? kClassic : "Arial";
}

LabelFlow FlowOf(const ControlLayout& label)
{
    const double lineTwips = ResolvedFont(label.font).points * kLineSpacing * kTwipsPerPoint;
    // An 8-point font gives lines of 8 × 1.2 × 20 = 192 twips, so a box 384 twips or higher wraps.
    return label.height >= 2 * lineTwips ? LabelFlow::Wrapped : LabelFlow::OneLine;
}

int LabelReach(const WindowLayout& layout, const ControlLayout& label)
{
    int limit = layout.clientWidth - label.left; // the margin it keeps on the left, kept on the right
    for (const ControlLayout& other : layout.controls) {
        // Hidden controls and the media player do not stop the text.
        if (&other != &label && other.visible && other.kind != ControlKind::MediaPlayer &&
            other.left > label.left && SharesHeight(label, other))
            limit = std::min(limit, other.left);
    }
    return std::max(label.width, limit - label.left);
}

} // namespace tunelode::rules
