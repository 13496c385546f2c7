#include "scan/size_text.h"

#include "text/number_text.h"

namespace tunelode::scan {

std::string SizeTextAndAdd(std::uint64_t lengthInBytes, SizeTextStyle style,
                           const platform::NumberLocale& locale, float& runningTotal)
{
    const double megabytes = static_cast<double>(lengthInBytes) / (1024.0 * 1024.0);
    if (style == SizeTextStyle::ShortestForm) {
        const auto single = static_cast<float>(megabytes);
        const std::string twoDecimals = text::TwoDecimalText(single, locale);
        const auto rounded = static_cast<float>(text::ValueOfText(twoDecimals, locale).value_or(0.0));
        runningTotal = runningTotal + rounded;
        return text::ShortestText(rounded, locale) + " Mb";
    }
    std::string text = text::TwoDecimalText(megabytes, locale);
    // The sum is rounded to double before single precision. The store through
    // volatile keeps that so where a compiler holds sums wider (x87 builds).
    const volatile double sum =
        text::ValueOfText(text, locale).value_or(0.0) + static_cast<double>(runningTotal);
    runningTotal = static_cast<float>(sum);
    return text + " Mb";
}

} // namespace tunelode::scan
