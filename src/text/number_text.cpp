/*
 * Formats and parses numbers with the locale's decimal separator. ShortestText rounds through
 * RoundToSignificantDigits, which reads an exact scientific rendering so rounding judges the true
 * binary value, then places the digits by exponent. TwoDecimalText handles exact halfway cases
 * itself and leaves the rest to to_chars. ValueOfText rewrites the locale's separator as '.' so
 * that from_chars can read it.
 */
#include "text/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace tunelode::text {
namespace {

constexpr int kSignificantDigits = 7;
// Enough digits to write any float exactly (the longest needs 112).
constexpr int kExactFloatPrecision = 120;

std::string WithSeparator(std::string text, const platform::NumberLocale& locale)
{
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
        text.replace(point, 1, locale.decimalSeparator);
    }
    return text;
}

// Seven significant digits of |value| rounded half away from zero, as a digit
// string without trailing zeros, and the decimal exponent of the first one.
void RoundToSignificantDigits(float value, std::string& digits, int& exponent)
{
    // The exact text has the form "d.ddd…e±XX".
    std::array<char, kExactFloatPrecision + 16> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(static_cast<double>(value)),
                      std::chars_format::scientific, kExactFloatPrecision);
    const std::string_view exact(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t e = exact.find('e');
    // Takes the first digit, skips the '.', and takes the next six.
    digits.assign(1, exact[0]);
    digits.append(exact.substr(2, kSignificantDigits - 1));
    // from_chars rejects a leading '+', so it is skipped; a '-' is kept.
    std::from_chars(exact.data() + e + (exact[e + 1] == '+' ? 2 : 1), exact.data() + exact.size(), exponent);
    // The eighth significant digit decides rounding. Because the magnitude is used, rounding up on
    // '5' or more rounds away from zero.
    if (exact[2 + kSignificantDigits - 1] >= '5') {
        int i = kSignificantDigits - 1;
        // Carries through trailing nines, turning each into 0.
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i--)] = '0';
        }
        // All seven were nines, e.g. 9.9999996: "9999999" becomes "0000000", then "1000000" after
        // the insert and pop, and the exponent rises to 1, giving "10".
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    // The value is nonzero, so some digit is not '0' and the first digit always survives.
    digits.erase(digits.find_last_not_of('0') + 1);
}

} // namespace

std::string ShortestText(float value, const platform::NumberLocale& locale)
{
    // Negative zero compares equal here too and also gives "0".
    if (value == 0.0f) {
        return "0";
    }
    std::string digits;
    int exponent = 0;
    RoundToSignificantDigits(value, digits, exponent);
    const auto count = static_cast<int>(digits.size());
    std::string text = value < 0 ? "-" : "";
    // Below 1, e.g. 1e-7: digits "1", exponent -7, giving "0." + six zeros + "1".
    if (exponent < 0) {
        text += "0" + locale.decimalSeparator;
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    } else if (exponent >= count - 1) {
        text += digits;
        text.append(static_cast<std::size_t>(exponent - (count - 1)), '0');
    } else {
        // Otherwise the separator splits the digits, e.g. 123.45 with exponent 2 gives "123" and
        // "45".
        const auto integerDigits = static_cast<std::size_t>(exponent + 1);
        text += digits.substr(0, integerDigits) + locale.decimalSeparator + digits.substr(integerDigits);
    }
    return text;
}

std::string TwoDecimalText(double value, const platform::NumberLocale& locale)
{
    // 400 bytes covers the 309 integer digits of the largest double plus sign, point and two
    // decimals.
    std::array<char, 400> buffer{};
    char* const end = buffer.data() + buffer.size();
    const double magnitude = std::fabs(value);
    const double whole = std::floor(magnitude);
    // Values with an odd count of eighths are the only ones ending in exactly half a hundredth.
    const double eighths = (magnitude - whole) * 8; // exact: a power-of-two scale
    // Halfway between two hundredths only at an odd number of eighths:
    // x.125, x.375, x.625, x.875. These round away from zero.
    if (eighths == std::floor(eighths) && std::fmod(eighths, 2.0) == 1.0) {
        std::string text = value < 0 ? "-" : "";
        // The whole part comes from the magnitude, so the sign is written separately.
        const auto result = std::to_chars(buffer.data(), end, whole, std::chars_format::fixed, 0);
        text.append(buffer.data(), result.ptr);
        // 1, 3, 5 or 7 eighths give 13, 38, 63 or 88, so the fraction is always two digits; 2.375
        // gives "2.38".
        const int hundredths = (static_cast<int>(eighths) * 25 + 1) / 2;
        return text + locale.decimalSeparator + std::to_string(hundredths);
    }
    // Other values are never halfway, so to_chars' nearest rounding agrees with the rule.
    const auto result = std::to_chars(buffer.data(), end, value, std::chars_format::fixed, 2);
    return WithSeparator(std::string(buffer.data(), result.ptr), locale);
}

std::optional<double> ValueOfText(std::string_view text, const platform::NumberLocale& locale)
{
    std::string plain; // the text with a "." for the separator, as from_chars reads it
    std::size_t pos = 0;
    // Only one leading minus is accepted; a plus sign is rejected.
    if (pos < text.size() && text[pos] == '-') {
        plain += text[pos++];
    }
    std::size_t digitCount = 0;
    bool separatorSeen = false;
    while (pos < text.size()) {
        if (text[pos] >= '0' && text[pos] <= '9') {
            plain += text[pos++];
            ++digitCount;
        } else if (!separatorSeen && !locale.decimalSeparator.empty() &&
                   text.substr(pos).starts_with(locale.decimalSeparator)) {
            plain += '.';
            pos += locale.decimalSeparator.size();
            separatorSeen = true;
        } else {
            return std::nullopt;
        }
    }
    // Rejects "-", a bare separator and the empty text.
    if (digitCount == 0) {
        return std::nullopt;
    }
    double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Fails, for example, when the value is out of range for a double.
    if (result.ec != std::errc{}) {
        return std::nullopt;
    }
    return value;
}

} // namespace tunelode::text
