/*
 * Flushes all C output streams, then ends with status 0 without exit handlers or destructors.
 */
#include "platform/process_end.h"

#include <cstdio>
#include <cstdlib>

namespace tunelode::platform {

void ProcessEnd::end()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace tunelode::platform
