#include "platform/qt/qt_event_pump.h"

#include <QCoreApplication>

namespace tunelode::qt {

namespace {
constexpr qint64 minimumGapMs = 10;
}

void QtEventPump::pump()
{
    if (sinceLastRun_.isValid() && sinceLastRun_.elapsed() < minimumGapMs)
        return;
    QCoreApplication::processEvents();
    sinceLastRun_.start();
}

} // namespace tunelode::qt
