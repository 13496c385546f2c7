#pragma once

#include <functional>

namespace tunelode::platform {

// How a worker thread hands its result to the user-interface thread.
class UiThread {
public:
    virtual ~UiThread() = default;
    // May be called from any thread. `work` runs later on the user-interface
    // thread, wherever that thread next handles events (its event loop, a
    // modal loop, EventPump::pump()), in the order posted. Work still pending
    // when the service is destroyed is dropped without running.
    virtual void post(std::function<void()> work) = 0;
};

} // namespace tunelode::platform
