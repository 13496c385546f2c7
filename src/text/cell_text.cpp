/*
 * Turns a stored text into what a list cell draws. ShownPart trims it first; then each code point
 * is decoded and re-encoded, with control and direction-setting ones swapped for visible forms.
 * After the loop, whether any right-to-left letter was seen decides whether the result is wrapped
 * in an isolate pair.
 */
#include "text/cell_text.h"

#include "text/utf8_text.h"

#include <cstdio>
#include <utility>

namespace tunelode::text {

namespace {

constexpr char32_t kFirstStrongIsolate = 0x2068;
constexpr char32_t kPopDirectionalIsolate = 0x2069;

// The blocks of the right-to-left scripts (Hebrew, Arabic, Syriac, Thaana, NKo, ...).
bool RightToLeft(char32_t c)
{
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
           (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF);
}

bool SetsDirection(char32_t c) { return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); }

void AppendCodeName(std::string& out, char32_t c)
{
    char name[16];
    std::snprintf(name, sizeof name, "<U+%04X>", static_cast<unsigned>(c));
    out += name;
}

// The part of `stored` a cell shows, and whether that is not all of it.
std::pair<std::string_view, bool> ShownPart(std::string_view stored)
{
    std::size_t end = 0;
    // Starting n at 1 advances end past at most kMostShownCharacters - 1 code points. With 4096,
    // end lands after character 4095.
    for (std::size_t n = 1; n < kMostShownCharacters && end < stored.size(); ++n)
        NextCodePoint(stored, end);
    // Steps one character further: if that reaches the end, the text has at most 4096 characters
    // and is shown whole; otherwise only the first 4095 are kept and the caller adds the ellipsis.
    std::size_t next = end;
    if (next < stored.size())
        NextCodePoint(stored, next);
    if (next >= stored.size())
        return {stored, false}; // at most one character more: all of it fits
    return {stored.substr(0, end), true};
}

} // namespace

std::string CellText(std::string_view whole)
{
    const auto [stored, cut] = ShownPart(whole);
    std::string out;
    out.reserve(stored.size() + 9);
    bool rightToLeft = false;
    for (std::size_t pos = 0; pos < stored.size();) {
        const char32_t c = NextCodePoint(stored, pos);
        // Sticky: one right-to-left letter anywhere is enough to isolate the whole cell.
        rightToLeft = rightToLeft || RightToLeft(c);
        if (c < 0x20)
            AppendUtf8(out, 0x2400 + c);
        else if (c == 0x7F)
            AppendUtf8(out, 0x2421);
        else if ((c >= 0x80 && c <= 0x9F) || SetsDirection(c))
            AppendCodeName(out, c);
        else
            AppendUtf8(out, c);
    }
    if (cut)
        AppendUtf8(out, 0x2026);
    if (!rightToLeft)
        return out;
    // A new string is built because the opening isolate must come before everything already in
    // out.
    std::string isolated;
    AppendUtf8(isolated, kFirstStrongIsolate);
    isolated += out;
    AppendUtf8(isolated, kPopDirectionalIsolate);
    return isolated;
}

} // namespace tunelode::text
