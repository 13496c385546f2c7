#include "platform/win32/wide_text.h"

#include "text/utf8_text.h"

#include <cstdint>

namespace tunelode::win32 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The code point (or lone surrogate) at `pos` of UTF-16 text; moves past it.
char32_t NextUnit(std::wstring_view utf16, std::size_t& pos)
{
    const char32_t first = utf16[pos++];
    if (IsHighSurrogate(first) && pos < utf16.size() && IsLowSurrogate(utf16[pos]))
        return 0x10000 + ((first - 0xD800) << 10) + (utf16[pos++] - 0xDC00);
    return first;
}

// The code point (or lone surrogate) UTF-8 or WTF-8 encodes at `pos`; moves
// past it. A byte that starts no well-formed sequence gives U+FFFD and moves
// one byte; so does a surrogate pair spelled as two surrogates, which WTF-8
// never writes.
char32_t NextCodePoint(std::string_view text, std::size_t& pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(pos);
    int length = 0;
    char32_t c = 0, least = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        ++pos;
        return kReplacement;
    }
    if (pos + length > text.size()) {
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        c = (c << 6) | (byte(pos + i) & 0x3F);
    }
    const bool pairAsTwo = IsHighSurrogate(c) && pos + 3 < text.size() && byte(pos + 3) == 0xED &&
                           pos + 4 < text.size() && (byte(pos + 4) & 0xF0) == 0xB0;
    if (c < least || c > 0x10FFFF || pairAsTwo) {
        ++pos;
        return kReplacement;
    }
    pos += length;
    return c;
}

} // namespace

std::wstring Widen(std::string_view wtf8)
{
    std::wstring wide;
    wide.reserve(wtf8.size());
    for (std::size_t pos = 0; pos < wtf8.size();) {
        const char32_t c = NextCodePoint(wtf8, pos);
        if (c >= 0x10000) {
            wide += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
            wide += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            wide += static_cast<wchar_t>(c);
        }
    }
    return wide;
}

std::string Narrow(std::wstring_view utf16)
{
    std::string narrow;
    narrow.reserve(utf16.size());
    for (std::size_t pos = 0; pos < utf16.size();) {
        const char32_t c = NextUnit(utf16, pos);
        text::AppendUtf8(narrow, IsHighSurrogate(c) || IsLowSurrogate(c) ? kReplacement : c);
    }
    return narrow;
}

std::string NativeName(std::wstring_view utf16)
{
    std::string native;
    native.reserve(utf16.size());
    for (std::size_t pos = 0; pos < utf16.size();)
        text::AppendUtf8(native, NextUnit(utf16, pos));
    return native;
}

} // namespace tunelode::win32
