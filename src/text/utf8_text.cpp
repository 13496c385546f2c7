/*
 * Decodes and encodes UTF-8 one code point at a time. DisplayText uses both to rebuild a name only
 * when it holds an undecodable byte. NextCodePoint's rule of advancing exactly one byte on any
 * fault is what lets DisplayText tell a replaced byte from a genuine U+FFFD, which takes three
 * bytes.
 */
#include "text/utf8_text.h"

namespace tunelode::text {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

} // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& pos)
{
    // Read unchecked, so pos must be below text.size().
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t value = 0;
    // Rejects overlong forms: C0 80 decodes to 0, which is below 0x80.
    char32_t lowest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1Fu, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0Fu, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07u, lowest = 0x10000;
    }
    // A continuation byte or a byte from F8 up as lead leaves length 0. pos < size keeps the
    // subtraction from wrapping.
    if (length == 0 || text.size() - pos < length) {
        ++pos;
        return kReplacementCharacter;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) {
            ++pos;
            return kReplacementCharacter;
        }
        value = (value << 6) | (byte & 0x3Fu);
    }
    // Rejects surrogates and values past U+10FFFF, e.g. F4 90 80 80 decodes to 0x110000.
    if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return kReplacementCharacter;
    }
    pos += length;
    return value;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string DisplayText(std::string_view native)
{
    // A real U+FFFD takes three bytes; a replaced byte moves by one.
    const auto isReplacedByte = [](char32_t c, std::size_t step) {
        return c == kReplacementCharacter && step == 1;
    };
    std::size_t pos = 0;
    bool valid = true;
    // The first pass stops at the first replaced byte, so a valid name is copied once without
    // re-encoding.
    while (valid && pos < native.size()) {
        const std::size_t start = pos;
        const char32_t c = NextCodePoint(native, pos);
        valid = !isReplacedByte(c, pos - start);
    }
    if (valid) {
        return std::string(native);
    }
    std::string out;
    out.reserve(native.size() + 8);
    // Each bad byte becomes the three bytes of U+FFFD, so the output can grow by two bytes per bad
    // byte.
    for (pos = 0; pos < native.size();) {
        AppendUtf8(out, NextCodePoint(native, pos));
    }
    return out;
}

} // namespace tunelode::text
