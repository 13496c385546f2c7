/*
 * Runs the Qt events already pending on this thread, then returns.
 */
#include "platform/qt/qt_event_pump.h"

#include <QCoreApplication>

namespace tunelode::qt {

void QtEventPump::pump() { QCoreApplication::processEvents(); }

} // namespace tunelode::qt
