#include "platform/qt/qt_platform.h"

namespace tunelode::qt {

QtPlatform::QtPlatform(int& argc, char** argv, platform::FileOpener& files)
    : application_(argc, argv), windows_(files)
{
    displayStart_.reset(); // the display answered
    // Windows come and go (the scan dialog closes before the main window
    // shows): only Program::end() ends the program.
    application_.setQuitOnLastWindowClosed(false);
}

int QtPlatform::exec() { return QApplication::exec(); }

} // namespace tunelode::qt
