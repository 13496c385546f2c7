#pragma once

// One table of cases that every realisation of the interface-thread service
// passes, run on the thread that handles the interface's events.
#include "platform/ui_thread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tunelode::contract {

// `make` gives a new service for this thread; `pump` handles the events
// pending on this thread, as EventPump::pump() does.
inline void CheckUiThread(const std::function<std::unique_ptr<platform::UiThread>()>& make,
                          const std::function<void()>& pump)
{
    struct Ran {
        int poster;
        int index;
        std::thread::id thread;
    };
    // Who posts: `threads` other threads at once, or this thread itself (0);
    // each posts `count` pieces of work.
    const struct {
        const char* who;
        int threads;
        int count;
    } cases[] = {{"this thread", 0, 3}, {"another thread", 1, 3}, {"four threads at once", 4, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        std::mutex mutex; // a realisation that ran work on the posting threads must not crash the test
        std::vector<Ran> ran;
        const std::unique_ptr<platform::UiThread> uiThread = make();
        const auto postAll = [&](int poster) {
            for (int i = 0; i < c.count; ++i) {
                uiThread->post([&, poster, i] {
                    const std::lock_guard lock(mutex);
                    ran.push_back({poster, i, std::this_thread::get_id()});
                });
            }
        };
        if (c.threads == 0) {
            postAll(0);
        } else {
            std::vector<std::thread> posters;
            for (int poster = 0; poster < c.threads; ++poster)
                posters.emplace_back(postAll, poster);
            for (std::thread& poster : posters)
                poster.join();
        }
        EXPECT_TRUE(ran.empty()) << "work waits until this thread handles events";

        pump();
        const std::lock_guard lock(mutex);
        ASSERT_EQ(ran.size(), static_cast<std::size_t>(std::max(c.threads, 1) * c.count)) << "all of it ran";
        std::vector<int> next(static_cast<std::size_t>(std::max(c.threads, 1)), 0);
        for (const Ran& work : ran) {
            EXPECT_EQ(work.index, next[static_cast<std::size_t>(work.poster)]++) << "in the order posted";
            EXPECT_EQ(work.thread, std::this_thread::get_id()) << "on this thread";
        }
    }

    // Work posted by work runs too, and work still pending when the service
    // goes never runs.
    std::vector<int> ran;
    {
        const std::unique_ptr<platform::UiThread> uiThread = make();
        uiThread->post([&] {
            ran.push_back(1);
            uiThread->post([&] { ran.push_back(2); });
        });
        pump();
        pump();
        EXPECT_EQ(ran, (std::vector<int>{1, 2}));
        uiThread->post([&] { ran.push_back(3); });
    }
    pump();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

} // namespace tunelode::contract
