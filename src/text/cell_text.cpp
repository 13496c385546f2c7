#include "text/cell_text.h"

#include "text/utf8_text.h"

#include <cstdio>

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

} // namespace

std::string CellText(std::string_view stored)
{
    std::string out;
    out.reserve(stored.size() + 6);
    bool rightToLeft = false;
    for (std::size_t pos = 0; pos < stored.size();) {
        const char32_t c = NextCodePoint(stored, pos);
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
    if (!rightToLeft)
        return out;
    std::string isolated;
    AppendUtf8(isolated, kFirstStrongIsolate);
    isolated += out;
    AppendUtf8(isolated, kPopDirectionalIsolate);
    return isolated;
}

} // namespace tunelode::text
