#pragma once

#include "platform/layout.h"

#include <optional>
#include <string>
#include <vector>

namespace tunelode::qt {

// Shows the items as a popup menu at the mouse pointer ("-" a separator line,
// captions as written, no access keys) and waits until it closes. Gives the
// name of the chosen item, or nothing when the menu was dismissed.
std::optional<std::string> RunContextMenu(const std::vector<platform::MenuItemLayout>& items);

} // namespace tunelode::qt
