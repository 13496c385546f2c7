#include "platform/posix/user_number_locale.h"

#include <langinfo.h>
#include <locale.h>

namespace tunelode::posix {

platform::NumberLocale userNumberLocale()
{
    platform::NumberLocale result;
    if (locale_t user = ::newlocale(LC_NUMERIC_MASK, "", nullptr)) {
        const char* separator = ::nl_langinfo_l(RADIXCHAR, user);
        if (separator != nullptr && *separator != '\0') {
            result.decimalSeparator = separator;
        }
        ::freelocale(user);
    }
    return result;
}

} // namespace tunelode::posix
