#include "rules/spare_threads.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace tunelode::rules {

namespace {

struct SpareThreads {
    std::mutex mutex;
    std::condition_variable workWaiting;
    std::condition_variable idleChanged;
    std::deque<std::function<void()>> work;
    std::size_t threads = 0;
    std::size_t idle = 0;

    [[noreturn]] void serve(std::function<void()> first)
    {
        first();
        first = nullptr; // what the work holds goes before the thread waits
        std::unique_lock lock(mutex);
        for (;;) {
            ++idle;
            idleChanged.notify_all();
            workWaiting.wait(lock, [this] { return !work.empty(); });
            --idle;
            std::function<void()> next = std::move(work.front());
            work.pop_front();
            lock.unlock();
            next();
            next = nullptr;
            lock.lock();
        }
    }
};

// Never destroyed: its threads outlive every destructor.
SpareThreads& Spares()
{
    static auto* const spares = new SpareThreads;
    return *spares;
}

// A process that ends by returning from its entry (one ended at once skips
// this) first gives the work still running a moment to finish: ending while
// a thread frees memory or closes a folder crashed processes under Wine.
// Work blocked in a file system does not hold the end beyond that moment.
struct LetRunningWorkFinishAtExit {
    static constexpr std::chrono::seconds kAtMost{2};
    ~LetRunningWorkFinishAtExit()
    {
        SpareThreads& spares = Spares();
        std::unique_lock lock(spares.mutex);
        spares.idleChanged.wait_for(lock, kAtMost,
                                    [&] { return spares.idle == spares.threads && spares.work.empty(); });
    }
} letRunningWorkFinishAtExit;

} // namespace

void RunOnSpareThreadFunction(std::function<void()> work)
{
    SpareThreads& spares = Spares();
    {
        const std::lock_guard lock(spares.mutex);
        if (spares.idle > spares.work.size()) {
            spares.work.push_back(std::move(work));
            spares.workWaiting.notify_one();
            return;
        }
        ++spares.threads;
    }
    try {
        std::thread([&spares, first = std::move(work)]() mutable {
            spares.serve(std::move(first));
        }).detach();
    } catch (...) {
        const std::lock_guard lock(spares.mutex);
        --spares.threads;
        throw;
    }
}

} // namespace tunelode::rules
