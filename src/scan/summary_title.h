#pragma once

#include "platform/number_locale.h"

#include <cstddef>
#include <string>

namespace tunelode::scan {

// The main window's title after a scan: the product title, the row count and
// the scan's running total.
std::string SummaryTitle(std::size_t rowCount, float runningTotal, const platform::NumberLocale& locale);

} // namespace tunelode::scan
