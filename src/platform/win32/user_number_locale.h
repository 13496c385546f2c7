#pragma once

#include "platform/number_locale.h"

namespace tunelode::win32 {

// The user's decimal separator (LOCALE_SDECIMAL); "." when it cannot be read.
platform::NumberLocale UserNumberLocale();

} // namespace tunelode::win32
