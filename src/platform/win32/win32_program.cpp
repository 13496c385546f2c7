/*
 * Flushes every open C output stream, then ends the process with code 0 at once.
 */
#include "platform/win32/win32_program.h"

#include <cstdio>
#include <cstdlib>

namespace tunelode::win32 {

void Win32Program::end()
{
    std::fflush(nullptr);
    // _Exit runs no destructor and no atexit handler, which is why the streams are flushed first.
    std::_Exit(0);
}

} // namespace tunelode::win32
