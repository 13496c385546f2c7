#pragma once

#include "platform/event_pump.h"

#include <QElapsedTimer>

namespace tunelode::qt {

// Runs Qt's pending events. Called after every row of a scan, so calls that
// come sooner than a few milliseconds after the last real run return at once;
// input and repaint are still served well within a frame.
class QtEventPump : public platform::EventPump {
public:
    void pump() override;

private:
    QElapsedTimer sinceLastRun_;
};

} // namespace tunelode::qt
