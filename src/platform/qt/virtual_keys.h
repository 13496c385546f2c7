#pragma once

#include <optional>

namespace tunelode::qt {

// The Windows virtual-key code of a Qt key (Qt::Key), for the keys a list
// reports: letters, digits, editing, navigation and function keys.
std::optional<int> WindowsKeyCode(int qtKey);

} // namespace tunelode::qt
