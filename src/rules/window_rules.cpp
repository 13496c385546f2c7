/*
 * Answers questions about a layout that do not depend on the toolkit: the font size to build with,
 * which control kinds take the focus, which windows open maximised, and the tab order built from
 * these.
 */
#include "rules/window_rules.h"

#include <algorithm>

namespace tunelode::rules {

using platform::ControlKind;
using platform::ControlLayout;
using platform::Font;
using platform::WindowKind;
using platform::WindowLayout;

Font ResolvedFont(const Font& font)
{
    Font resolved = font;
    // A size of zero or less means the layout gave none; the family and weight stay as given.
    if (resolved.points <= 0)
        resolved.points = kDefaultFontPoints;
    return resolved;
}

bool TakesFocus(ControlKind kind)
{
    return kind == ControlKind::PushButton || kind == ControlKind::ComboBox ||
           kind == ControlKind::DriveList || kind == ControlKind::ListView;
}

bool FirstShownMaximized(WindowKind kind) { return kind == WindowKind::Main; }

std::vector<const ControlLayout*> TabOrder(const WindowLayout& layout)
{
    std::vector<const ControlLayout*> order;
    for (const ControlLayout& control : layout.controls) {
        if (TakesFocus(control.kind) && control.tabIndex >= 0 && control.visible)
            order.push_back(&control);
    }
    // stable_sort keeps layout order among equal tabIndex values; negative indexes and hidden
    // controls were left out above.
    std::stable_sort(order.begin(), order.end(), [](const ControlLayout* a, const ControlLayout* b) {
        return a->tabIndex < b->tabIndex;
    });
    return order;
}

} // namespace tunelode::rules
