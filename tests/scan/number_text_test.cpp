/*
 * Checks the number texts: megabyte sizes from SizeTextAndAdd in both styles, and the general
 * ShortestText, TwoDecimalText and ValueOfText. Every call names its locale, so each expected text
 * has a known separator. The last test uses a comma and a separator of more than one byte.
 */
#include "scan/size_text.h"
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace tunelode::scan {
namespace {

using text::ShortestText;
using text::TwoDecimalText;
using text::ValueOfText;

const platform::NumberLocale kPoint{"."};
const platform::NumberLocale kComma{","};

TEST(SizeText, SizesInBothStyles)
{
    struct Case {
        std::uint64_t bytes;
        const char* fixed;
        const char* shortest;
    };
    // Sizes are bytes divided by 1,048,576. So 10,000 gives 0.0095, shown as 0.01; 5,000 gives
    // 0.0048, shown as 0.00; and 4,000,000 gives 3.8147, shown as 3.81.
    const std::vector<Case> cases = {
        {0, "0.00 Mb", "0 Mb"},
        {5'000, "0.00 Mb", "0 Mb"},
        {10'000, "0.01 Mb", "0.01 Mb"},
        {1'048'576, "1.00 Mb", "1 Mb"},
        {3'670'016, "3.50 Mb", "3.5 Mb"},
        {4'000'000, "3.81 Mb", "3.81 Mb"},
        {123'456'789, "117.74 Mb", "117.74 Mb"},
        {131'072, "0.13 Mb", "0.13 Mb"},          // 0.125: halfway goes up
        {3'221'225'472, "3072.00 Mb", "3072 Mb"}, // 3 GiB: beyond 32 bits
    };
    for (const Case& c : cases) {
        // Both calls add to this fresh total, which goes unchecked here because totals have a test
        // of their own.
        float total = 0;
        EXPECT_EQ(SizeTextAndAdd(c.bytes, SizeTextStyle::FixedTwoDecimals, kPoint, total), c.fixed)
            << c.bytes;
        EXPECT_EQ(SizeTextAndAdd(c.bytes, SizeTextStyle::ShortestForm, kPoint, total), c.shortest) << c.bytes;
    }
}

TEST(SizeText, TotalsFollowEachStylesArithmetic)
{
    float shortest = 0;
    float fixed = 0;
    for (std::uint64_t bytes : {4'729'078u, 4'000'000u}) {
        SizeTextAndAdd(bytes, SizeTextStyle::ShortestForm, kPoint, shortest);
        SizeTextAndAdd(bytes, SizeTextStyle::FixedTwoDecimals, kPoint, fixed);
    }
    // 4,729,078 bytes show as 4.51 and 4,000,000 as 3.81. The shortest style's total lands on
    // 8.32f exactly, while the fixed style's total ends one float step above it, which is shown as
    // 8.320001.
    EXPECT_EQ(shortest, 8.32f);
    EXPECT_EQ(ShortestText(shortest, kPoint), "8.32");
    EXPECT_EQ(fixed, std::nextafter(8.32f, 9.0f));
    EXPECT_EQ(ShortestText(fixed, kPoint), "8.320001");

    float many = 0;
    for (int i = 0; i < 250; ++i) {
        EXPECT_EQ(SizeTextAndAdd(4'183'818, SizeTextStyle::ShortestForm, kPoint, many), "3.99 Mb");
    }
    // Exact sums would give 997.5, but adding 3.99 250 times in a float drifts to 997.4984, and
    // this check pins that drift.
    EXPECT_EQ(ShortestText(many, kPoint), "997.4984");
}

TEST(NumberText, ShortestText)
{
    const std::vector<std::pair<float, const char*>> cases = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {4.0f, "4"},
        {3.5f, "3.5"},
        {0.01f, "0.01"}, // 0.0099999997...: rounding carries
        {2048.0f, "2048"},
        {117.74f, "117.74"},
        {0.125f, "0.125"},
        {-3.5f, "-3.5"},
        {123456789.0f, "123456800"}, // seven digits, padded, no exponent
        {1.5e10f, "15000000000"},
        {1e-7f, "0.0000001"},
        {16777215.0f, "16777220"}, // exactly halfway at the eighth digit
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ShortestText(value, kPoint), text) << value;
    }
}

TEST(NumberText, TwoDecimalText)
{
    // 0.125, 0.375, 2.625 and 0.875 are exact halves in binary, and each rounds away from zero. So
    // 0.125 gives 0.13 rather than 0.12, and -0.125 gives -0.13.
    const std::vector<std::pair<double, const char*>> cases = {
        {0.0, "0.00"},
        {0.004, "0.00"},
        {0.125, "0.13"},
        {0.375, "0.38"},
        {2.625, "2.63"},
        {0.875, "0.88"},
        {-0.125, "-0.13"},
        {-1.5, "-1.50"},
        {1.005, "1.00"}, // the double lies just below 1.005
        {1234567.891, "1234567.89"},
        {1e20, "100000000000000000000.00"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(TwoDecimalText(value, kPoint), text) << value;
    }
}

TEST(NumberText, ValueOfText)
{
    // Accepted text is an optional minus, digits and at most one locale separator, with at least
    // one digit. A space, a different separator, an exponent, a second separator or a lone sign
    // gives nullopt.
    const std::vector<std::pair<const char*, std::optional<double>>> cases = {
        {"3.50", 3.5},          {"0", 0.0},
        {"-2", -2.0},           {"117.74", 117.74},
        {"", std::nullopt},     {"-", std::nullopt},
        {".", std::nullopt},    {"3.5.1", std::nullopt},
        {" 3.5", std::nullopt}, {"3,50", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ValueOfText(text, kPoint), value) << text;
    }
}

TEST(NumberText, UsesTheLocaleSeparator)
{
    float total = 0;
    EXPECT_EQ(SizeTextAndAdd(3'670'016, SizeTextStyle::ShortestForm, kComma, total), "3,5 Mb");
    EXPECT_EQ(SizeTextAndAdd(3'670'016, SizeTextStyle::FixedTwoDecimals, kComma, total), "3,50 Mb");
    // Both styles added 3.5 to this one total.
    EXPECT_EQ(total, 7.0f);
    EXPECT_EQ(TwoDecimalText(0.125, kComma), "0,13");
    EXPECT_EQ(ShortestText(0.5f, kComma), "0,5");
    EXPECT_EQ(ValueOfText("3,50", kComma), 3.5);
    EXPECT_EQ(ValueOfText("3.50", kComma), std::nullopt);

    const platform::NumberLocale arabic{"\u066B"}; // a separator of more than one byte
    EXPECT_EQ(ShortestText(8.32f, arabic), "8\u066B32");
    EXPECT_EQ(ValueOfText("8\u066B32", arabic), 8.32);
}

} // namespace
} // namespace tunelode::scan
