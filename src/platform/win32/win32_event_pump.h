#pragma once

#include "platform/event_pump.h"

namespace tunelode::win32 {

// Handles every pending message, then returns. Calls closer together than a
// few milliseconds return at once: the scan pumps after every file, and
// asking the queue that often would cost more than the walk.
class Win32EventPump : public platform::EventPump {
public:
    void pump() override;

private:
    unsigned long long lastRun_ = 0;
    bool ran_ = false;
};

} // namespace tunelode::win32
