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
    // Pumps made while `isWait` holds (a walk waiting for a folder: how many
    // come depends on timing) are neither counted nor logged nor handled by
    // onPump's handler; they run `onWait` and count in waits().
    void separateWaits(std::function<bool()> isWait, std::function<void()> onWait = {})
    {
        isWait_ = std::move(isWait);
        onWait_ = std::move(onWait);
    }
    int waits() const { return waits_; }

private:
    std::vector<std::string>* log_;
    std::function<void()> handler_;
    std::function<bool()> isWait_;
    std::function<void()> onWait_;
    int count_ = 0;
    int waits_ = 0;
};

} // namespace tunelode::fakes
