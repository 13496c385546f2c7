#include "qt_program.h"

#include "qt_settings_store.h"

#include <cstdio>
#include <cstdlib>

namespace tunelode::qt {

void QtProgram::end()
{
    settings_.flush();
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace tunelode::qt
