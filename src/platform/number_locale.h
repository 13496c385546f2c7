#pragma once

#include <string>

namespace tunelode::platform {

// The user's number conventions, as far as the program's texts use them.
struct NumberLocale {
    std::string decimalSeparator = ".";
};

} // namespace tunelode::platform
