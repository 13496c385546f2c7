#pragma once

#include "platform/event_pump.h"

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace tunelode::rules {

// The scan pumps after every file and every folder; asking the toolkit that
// often would cost more than the walk. A call that comes less than 10 ms
// after the last real run returns at once, which still serves input and
// repaint well within a frame.
class ThrottledPump : public platform::EventPump {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds kMinimumGap{10};

    explicit ThrottledPump(platform::EventPump& pump, Clock clock = std::chrono::steady_clock::now)
        : pump_(pump), clock_(std::move(clock))
    {
    }
    void pump() override;

private:
    platform::EventPump& pump_;
    Clock clock_;
    std::optional<std::chrono::steady_clock::time_point> lastRun_;
};

} // namespace tunelode::rules
