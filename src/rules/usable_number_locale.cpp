/*
 * Returns the user's separator when it is non-empty and free of digits, else a default-constructed
 * NumberLocale.
 */
#include "rules/usable_number_locale.h"

namespace tunelode::rules {

platform::NumberLocale UsableNumberLocale(const std::string& separator)
{
    if (separator.empty() || separator.find_first_of("0123456789") != std::string::npos)
        return {};
    return {separator};
}

} // namespace tunelode::rules
