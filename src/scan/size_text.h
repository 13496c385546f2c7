#pragma once

#include "platform/number_locale.h"

#include <cstdint>
#include <string>

namespace tunelode::scan {

// How a window writes sizes: the scan dialog in the shortest form ("3.5 Mb"),
// the main window's rescan with two decimals ("3.50 Mb").
enum class SizeTextStyle { ShortestForm, FixedTwoDecimals };

// One listed file's size text (" Mb" included), adding its size, rounded to
// hundredths as the text shows it, to `runningTotal` in the style's own
// arithmetic:
//   ShortestForm:     total + float(value of TwoDecimalText(float(mb))), in single precision
//   FixedTwoDecimals: float(double(value of TwoDecimalText(mb)) + total)
// where mb is the length divided by 1024 * 1024 in double precision.
std::string SizeTextAndAdd(std::uint64_t lengthInBytes, SizeTextStyle style,
                           const platform::NumberLocale& locale, float& runningTotal);

} // namespace tunelode::scan
