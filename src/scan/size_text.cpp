#include "scan/size_text.h"

#include "text/number_text.h"

#include <cmath>
#include <cstdint>

namespace tunelode::scan {
namespace {

// Sizes whose text is below this many hundredths are written straight from
// the count of hundredths. There `value * 100` is exact (at most 31
// significant bits for a float, 20 fraction bits for a length in MiB), so
// rounding it half away from zero gives the digits TwoDecimalText writes; a
// decimal of at most six digits reads back as, and is the seven-digit
// shortest text of, the float nearest to it; and h / 100.0 is the double
// ValueOfText reads from its text (both correctly rounded).
constexpr double kDirectBelow = 1'000'000;

// "W.FF" with the locale's separator, or for `shortest` without trailing
// fraction zeros (and without the separator when none is left).
std::string HundredthsText(std::uint32_t hundredths, bool shortest, const platform::NumberLocale& locale)
{
    std::string text = std::to_string(hundredths / 100);
    const std::uint32_t fraction = hundredths % 100;
    if (shortest && fraction == 0)
        return text;
    text += locale.decimalSeparator;
    text += static_cast<char>('0' + fraction / 10);
    if (!shortest || fraction % 10 != 0)
        text += static_cast<char>('0' + fraction % 10);
    return text;
}

} // namespace

std::string SizeTextAndAdd(std::uint64_t lengthInBytes, SizeTextStyle style,
                           const platform::NumberLocale& locale, float& runningTotal)
{
    const double megabytes = static_cast<double>(lengthInBytes) / (1024.0 * 1024.0);
    if (style == SizeTextStyle::ShortestForm) {
        const auto single = static_cast<float>(megabytes);
        const double hundredths = std::floor(static_cast<double>(single) * 100.0 + 0.5);
        if (hundredths < kDirectBelow) {
            const auto rounded = static_cast<float>(hundredths / 100.0);
            runningTotal = runningTotal + rounded;
            return HundredthsText(static_cast<std::uint32_t>(hundredths), true, locale) + " Mb";
        }
        const std::string twoDecimals = text::TwoDecimalText(single, locale);
        const auto rounded = static_cast<float>(text::ValueOfText(twoDecimals, locale).value_or(0.0));
        runningTotal = runningTotal + rounded;
        return text::ShortestText(rounded, locale) + " Mb";
    }
    const double hundredths = std::floor(megabytes * 100.0 + 0.5);
    const bool direct = hundredths < kDirectBelow;
    std::string text = direct ? HundredthsText(static_cast<std::uint32_t>(hundredths), false, locale)
                              : text::TwoDecimalText(megabytes, locale);
    // The sum is rounded to double before single precision. The store through
    // volatile keeps that so where a compiler holds sums wider (x87 builds).
    const volatile double sum =
        (direct ? hundredths / 100.0 : text::ValueOfText(text, locale).value_or(0.0)) +
        static_cast<double>(runningTotal);
    runningTotal = static_cast<float>(sum);
    return text + " Mb";
}

} // namespace tunelode::scan
