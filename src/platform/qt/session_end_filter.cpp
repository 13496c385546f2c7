#include "platform/qt/session_end_filter.h"

#include <QCoreApplication>
#include <QEvent>

namespace tunelode::qt {

SessionEndFilter::SessionEndFilter(std::function<void()> handler) : handler_(std::move(handler))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool SessionEndFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit)
        return false;
    if (auto handler = handler_)
        handler();
    return true; // not Qt's own quit, which would close the windows one by one first
}

} // namespace tunelode::qt
