#include "platform/qt/qt_application.h"

namespace tunelode::qt {

QtApplication::QtApplication(int& argc, char** argv, const char* desktopId) : application_(argc, argv)
{
    // The window class (X11) and application id (Wayland) that tie the
    // windows to the desktop entry, whatever name the program was started by.
    QGuiApplication::setApplicationName(QStringLiteral("Tunelode"));
    if (desktopId)
        QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopId));
    // Windows come and go (the scan dialog closes before the main window
    // shows): only Program::end() ends the program.
    application_.setQuitOnLastWindowClosed(false);
}

int QtApplication::exec() { return QApplication::exec(); }

} // namespace tunelode::qt
