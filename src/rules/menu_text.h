#pragma once

#include <string>
#include <string_view>

namespace tunelode::rules {

// A menu caption as the menu toolkits take it, so that it shows exactly as
// written: they read '&' as the mark of an access key, and "&&" as one '&'.
// No item of ours has an access key.
std::string LiteralMenuText(std::string_view caption);

} // namespace tunelode::rules
