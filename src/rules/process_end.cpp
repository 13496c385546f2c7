/*
 * Flushes every open output stream, then ends with status 0 through std::_Exit.
 */
#include "rules/process_end.h"

#include <cstdio>
#include <cstdlib>

namespace tunelode::rules {

void ProcessEnd::end()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace tunelode::rules
