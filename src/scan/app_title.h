#pragma once

#include <string_view>

namespace tunelode::scan {

// The product's title: the main window's title at creation and the head of
// every summary title.
inline constexpr std::string_view AppTitle = "Tunelode v1.0 - by the Tunelode developers";

} // namespace tunelode::scan
