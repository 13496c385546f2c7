/*
 * Decides what Enter or Escape does in a window from its layout alone. An open combo list lets
 * both keys through and Escape is swallowed; Enter presses the focused push button, else the first
 * default one.
 */
#include "rules/dialog_keys.h"

namespace tunelode::rules {

using platform::ControlKind;
using platform::ControlLayout;
using platform::WindowLayout;

namespace {

const ControlLayout* EnterKeyButton(const WindowLayout& layout, std::string_view focusedControl)
{
    const ControlLayout* fallback = nullptr;
    for (const ControlLayout& control : layout.controls) {
        if (control.kind != ControlKind::PushButton)
            continue;
        if (control.name == focusedControl)
            return &control;
        // Only the first push button marked default counts; a later one marked default is never
        // chosen.
        if (control.isDefault && !fallback)
            fallback = &control;
    }
    return fallback;
}

} // namespace

DialogKeyAnswer AnswerDialogKey(const WindowLayout& layout, DialogKey key, std::string_view focusedControl,
                                bool listOpen)
{
    if (listOpen)
        return {};
    if (key == DialogKey::Escape)
        return {.press = nullptr, .taken = true};
    const ControlLayout* button = EnterKeyButton(layout, focusedControl);
    return {.press = button, .taken = button != nullptr};
}

} // namespace tunelode::rules
