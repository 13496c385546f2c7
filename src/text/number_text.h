#pragma once

#include "platform/number_locale.h"

#include <optional>
#include <string>
#include <string_view>

namespace tunelode::text {

// Number texts with the locale's decimal separator. Both writers round
// halfway cases away from zero, judged on the exact binary value.

// The shortest text of a single-precision number: at most seven significant
// digits, trailing fraction zeros dropped and a bare separator with them,
// a 0 before the separator below 1, no digit grouping and never an exponent
// (1.5e10 is "15000000000", 1e-7 is "0.0000001"). Zero is "0".
std::string ShortestText(float value, const platform::NumberLocale& locale);

// The format "###0.00": at least one integer digit, exactly two fraction
// digits, a minus sign ahead of a negative value, no digit grouping.
std::string TwoDecimalText(double value, const platform::NumberLocale& locale);

// Reads an optional minus sign, digits, and optionally the separator and
// more digits (at least one digit in all). Nothing for any other text,
// including surrounding spaces and a separator other than the locale's.
std::optional<double> ValueOfText(std::string_view text, const platform::NumberLocale& locale);

} // namespace tunelode::text
