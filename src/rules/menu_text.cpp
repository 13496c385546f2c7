/*
 * Doubles every '&', so a caption such as "Rock & Roll" becomes "Rock && Roll" and shows as
 * written.
 */
#include "rules/menu_text.h"

namespace tunelode::rules {

std::string LiteralMenuText(std::string_view caption)
{
    std::string text;
    text.reserve(caption.size());
    for (const char c : caption) {
        text += c;
        if (c == '&')
            text += '&';
    }
    return text;
}

} // namespace tunelode::rules
