#pragma once

#include "platform/ui_thread.h"

#include <QObject>

namespace tunelode::qt {

// Posts work as queued calls on an object of the thread that made this.
class QtUiThread : public platform::UiThread {
public:
    void post(std::function<void()> work) override;

private:
    QObject receiver_; // its pending calls go with it
};

} // namespace tunelode::qt
