#pragma once

#include "platform/ui_thread.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace tunelode::fakes {

// Holds posted work until the test runs it, as the user-interface thread
// would the next time it handles events.
class QueuedUiThread : public platform::UiThread {
public:
    void post(std::function<void()> work) override
    {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(work));
        }
        posted_.notify_all();
    }
    // Runs what was posted so far; false when nothing was.
    bool runPosted()
    {
        std::deque<std::function<void()>> work;
        {
            std::lock_guard lock(mutex_);
            work.swap(queue_);
        }
        for (auto& w : work)
            w();
        return !work.empty();
    }
    // Waits until something is posted, at most `limit`; false when nothing was.
    bool waitUntilPosted(std::chrono::milliseconds limit = std::chrono::seconds(60))
    {
        std::unique_lock lock(mutex_);
        return posted_.wait_for(lock, limit, [this] { return !queue_.empty(); });
    }
    bool waitAndRun()
    {
        waitUntilPosted();
        return runPosted();
    }

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> queue_;
};

} // namespace tunelode::fakes
