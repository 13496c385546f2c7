#include "platform/qt/qt_program.h"

#include "platform/qt/qt_settings_store.h"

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
