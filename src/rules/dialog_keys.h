#pragma once

#include "platform/layout.h"

#include <string_view>

namespace tunelode::rules {

// The two keys a window answers itself, before the focused control sees them.
enum class DialogKey { Enter, Escape };

struct DialogKeyAnswer {
    const platform::ControlLayout* press = nullptr; // the push button the key presses; null for none
    bool taken = false; // the key goes no further, to no control and no toolkit default
};

// Enter presses the focused control when it is a push button, else the
// window's default button, and goes on to the focused control when the
// window has neither. Escape presses nothing and closes nothing: no window
// of ours has a cancel button (their Cancel is an ordinary button), so the
// key is taken here rather than left to a toolkit that would close the
// dialog. Either key goes on to a focused combo box whose list is open
// (`listOpen`): the box closes its list with it.
DialogKeyAnswer AnswerDialogKey(const platform::WindowLayout& layout, DialogKey key,
                                std::string_view focusedControl, bool listOpen = false);

} // namespace tunelode::rules
