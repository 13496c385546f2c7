#pragma once

namespace tunelode::platform {

// Threads: everything declared here is used on the user-interface thread only.

// Handles the pending window events (repaints, input, commands), then returns.
// Commands delivered here may run any handler of the program, re-entrantly.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void pump() = 0;
};

} // namespace tunelode::platform
