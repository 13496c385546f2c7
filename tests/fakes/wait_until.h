#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace tunelode::fakes {

// Waits until `done` holds, at most `limit`; false when it did not by then.
// For what other threads bring about: threads of the walk, closing folders.
inline bool WaitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace tunelode::fakes
