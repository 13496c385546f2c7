/*
 * Reads the user's decimal separator and leaves to UsableNumberLocale what a failed or empty read
 * turns into.
 */
#include "platform/win32/user_number_locale.h"

#include "platform/win32/wide_text.h"
#include "rules/usable_number_locale.h"

#include <windows.h>

namespace tunelode::win32 {

platform::NumberLocale UserNumberLocale()
{
    wchar_t separator[8] = {};
    if (::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) == 0)
        separator[0] = L'\0';
    return rules::UsableNumberLocale(Narrow(separator));
}

} // namespace tunelode::win32
