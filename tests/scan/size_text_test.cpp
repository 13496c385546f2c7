// Size texts written straight from the count of hundredths are those of the
// general number texts, and so are the totals, in both styles and with a
// decimal comma: on every length near a boundary between two hundredths.
#include "scan/size_text.h"

#include "text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace tunelode::scan {
namespace {

// The size text and total as the general number texts make them.
std::string GeneralSizeText(std::uint64_t length, SizeTextStyle style, const platform::NumberLocale& locale,
                            float& total)
{
    const double megabytes = static_cast<double>(length) / (1024.0 * 1024.0);
    if (style == SizeTextStyle::ShortestForm) {
        const auto single = static_cast<float>(megabytes);
        const auto rounded =
            static_cast<float>(text::ValueOfText(text::TwoDecimalText(single, locale), locale).value_or(0.0));
        total = total + rounded;
        return text::ShortestText(rounded, locale) + " Mb";
    }
    const std::string text = text::TwoDecimalText(megabytes, locale);
    const volatile double sum = text::ValueOfText(text, locale).value_or(0.0) + static_cast<double>(total);
    total = static_cast<float>(sum);
    return text + " Mb";
}

TEST(SizeText, IsTheGeneralNumberTextsOnEveryLengthNearABoundaryOfHundredths)
{
    for (const SizeTextStyle style : {SizeTextStyle::ShortestForm, SizeTextStyle::FixedTwoDecimals}) {
        for (const platform::NumberLocale& locale : {platform::NumberLocale{}, platform::NumberLocale{","}}) {
            float total = 0, generalTotal = 0;
            // Every boundary up to 50 Mb, then some up to well past the direct range.
            for (std::uint64_t h = 0; h < 120'000'000; h += h < 5'000 ? 1 : 997 + h / 1'000) {
                const auto boundary = static_cast<std::uint64_t>((static_cast<double>(h) - 0.5) * 10'485.76);
                for (std::uint64_t length = boundary > 2 ? boundary - 2 : 0; length <= boundary + 2;
                     ++length) {
                    const std::string text = SizeTextAndAdd(length, style, locale, total);
                    ASSERT_EQ(text, GeneralSizeText(length, style, locale, generalTotal)) << length;
                    ASSERT_EQ(total, generalTotal) << length;
                }
            }
        }
    }
}

} // namespace
} // namespace tunelode::scan
