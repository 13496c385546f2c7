#pragma once

#include "platform/layout.h"

#include <QPoint>

#include <optional>
#include <string>
#include <vector>

namespace tunelode::qt {

// Shows the items as a popup menu with its top-left corner at `place`
// (global coordinates; "-" a separator line, captions as written, no access
// keys) and waits until it closes. Gives the name of the chosen item, or
// nothing when the menu was dismissed.
std::optional<std::string> RunContextMenu(const std::vector<platform::MenuItemLayout>& items, QPoint place);

} // namespace tunelode::qt
