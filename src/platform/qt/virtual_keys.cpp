/*
 * Maps a Qt key to a code by three ranges, then a table of named keys.
 */
#include "platform/qt/virtual_keys.h"

#include <Qt>

#include <array>
#include <utility>

namespace tunelode::qt {

std::optional<int> WindowsKeyCode(int qtKey)
{
    // Letters and digits share their codes with ASCII upper case.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    // F1 to F12 take consecutive codes: Key_F3 is two past Key_F1, giving 0x72.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 0x70 + (qtKey - Qt::Key_F1);

    // Return and Enter share one code, so a caller cannot tell them apart.
    static constexpr std::array<std::pair<int, int>, 19> named{{
        {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},     {Qt::Key_Return, 0x0D},   {Qt::Key_Enter, 0x0D},
        {Qt::Key_Shift, 0x10},     {Qt::Key_Control, 0x11}, {Qt::Key_Alt, 0x12},      {Qt::Key_Escape, 0x1B},
        {Qt::Key_Space, 0x20},     {Qt::Key_PageUp, 0x21},  {Qt::Key_PageDown, 0x22}, {Qt::Key_End, 0x23},
        {Qt::Key_Home, 0x24},      {Qt::Key_Left, 0x25},    {Qt::Key_Up, 0x26},       {Qt::Key_Right, 0x27},
        {Qt::Key_Down, 0x28},      {Qt::Key_Insert, 0x2D},  {Qt::Key_Delete, 0x2E},
    }};
    // A linear search is enough for nineteen entries.
    for (const auto& [key, code] : named) {
        if (key == qtKey)
            return code;
    }
    // Keys outside the ranges and the table, such as F13, modifiers other than Shift, Control and
    // Alt, or punctuation, give no code.
    return std::nullopt;
}

} // namespace tunelode::qt
