#pragma once

#include "platform/event_pump.h"

namespace tunelode::qt {

// Runs Qt's pending events, then returns.
class QtEventPump : public platform::EventPump {
public:
    void pump() override;
};

} // namespace tunelode::qt
