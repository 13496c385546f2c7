#pragma once

#include "platform/number_locale.h"

namespace tunelode::posix {

// The user's number conventions from the environment's LC_NUMERIC (through
// LC_ALL, LC_NUMERIC or LANG, as setlocale reads them). A locale that is not
// installed gives the C locale's ".".
platform::NumberLocale UserNumberLocale();

} // namespace tunelode::posix
