/*
 * Queued calls run work later, from receiver_'s thread's event loop, never within post.
 */
#include "platform/qt/qt_ui_thread.h"

#include <QMetaObject>

namespace tunelode::qt {

void QtUiThread::post(std::function<void()> work)
{
    QMetaObject::invokeMethod(&receiver_, std::move(work), Qt::QueuedConnection);
}

} // namespace tunelode::qt
