/*
 * Doubles every '&', e.g. "Rock & Roll" becomes "Rock && Roll", so menus show the ampersand
 * itself.
 */
#include "platform/menu_text.h"

namespace tunelode::platform {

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

} // namespace tunelode::platform
