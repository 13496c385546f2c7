#pragma once

#include "platform/event_pump.h"

namespace tunelode::win32 {

// Handles every pending message, then returns.
class Win32EventPump : public platform::EventPump {
public:
    void pump() override;
};

} // namespace tunelode::win32
