/*
 * All C output streams are flushed first, because _Exit skips that, then the process ends with
 * status 0.
 */
#include "platform/qt/qt_program.h"

#include <cstdio>
#include <cstdlib>

namespace tunelode::qt {

void QtProgram::end()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace tunelode::qt
