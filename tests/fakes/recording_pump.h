#pragma once

#include "platform/event_pump.h"

#include <functional>
#include <string>
#include <vector>

namespace tunelode::fakes {

// An event pump that counts its calls, notes each one in a shared call log
// (when given one) and runs a test's handler, as a real pump would run the
// commands that arrived meanwhile.
class RecordingPump : public platform::EventPump {
public:
    explicit RecordingPump(std::vector<std::string>* log = nullptr) : log_(log) {}

    void pump() override;

    int count() const { return count_; }
    // Runs inside every pump(), after the call is counted and logged.
    void onPump(std::function<void()> handler) { handler_ = std::move(handler); }

private:
    std::vector<std::string>* log_;
    std::function<void()> handler_;
    int count_ = 0;
};

} // namespace tunelode::fakes
