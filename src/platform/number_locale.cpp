/*
 * An empty separator or one containing a digit falls back to the default ".".
 */
#include "platform/number_locale.h"

namespace tunelode::platform {

NumberLocale NumberLocale::withSeparator(const std::string& separator)
{
    if (separator.empty() || separator.find_first_of("0123456789") != std::string::npos)
        return {};
    return {separator};
}

} // namespace tunelode::platform
