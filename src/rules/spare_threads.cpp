#include "rules/spare_threads.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace tunelode::rules {

namespace {

struct SpareThreads {
    std::mutex mutex;
    std::condition_variable workWaiting;
    std::deque<std::function<void()>> work;
    std::size_t idle = 0;

    [[noreturn]] void serve(std::function<void()> first)
    {
        first();
        first = nullptr; // what the work holds goes before the thread waits
        std::unique_lock lock(mutex);
        for (;;) {
            ++idle;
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
    }
    std::thread([&spares, first = std::move(work)]() mutable { spares.serve(std::move(first)); }).detach();
}

} // namespace tunelode::rules
