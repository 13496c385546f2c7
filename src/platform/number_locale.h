#pragma once

#include <string>

namespace tunelode::platform {

// The user's number conventions, as far as the program's texts use them.
struct NumberLocale {
    std::string decimalSeparator = ".";

    // The conventions with the user's separator, or the point when that is
    // empty or holds a digit: number texts could not be read back then
    // (11.82 would read as 10582 with a separator "5").
    static NumberLocale withSeparator(const std::string& separator);
};

} // namespace tunelode::platform
