#pragma once

#include "platform/number_locale.h"

#include <string>

namespace tunelode::rules {

// The conventions with the user's decimal separator, or the point when that
// is empty or holds a digit: number texts could not be read back then (11.82
// would read as 10582 with a separator "5").
platform::NumberLocale UsableNumberLocale(const std::string& separator);

} // namespace tunelode::rules
