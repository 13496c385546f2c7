/*
 * Reads the decimal separator of the user's LC_NUMERIC locale and builds the conventions from it
 * with UsableNumberLocale; without that locale the separator passed is empty.
 */
#include "platform/posix/user_number_locale.h"

#include "rules/usable_number_locale.h"

#include <langinfo.h>
#include <locale.h>
#include <string>

namespace tunelode::posix {

platform::NumberLocale UserNumberLocale()
{
    std::string separator;
    if (locale_t user = ::newlocale(LC_NUMERIC_MASK, "", nullptr)) {
        if (const char* text = ::nl_langinfo_l(RADIXCHAR, user))
            separator = text;
        ::freelocale(user);
    }
    return rules::UsableNumberLocale(separator);
}

} // namespace tunelode::posix
