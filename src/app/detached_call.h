#pragma once

#include "platform/ui_thread.h"
#include "rules/spare_threads.h"

#include <memory>
#include <utility>

namespace tunelode::app {

// Runs `work` on a spare thread and hands what it returns to `done` on
// the user-interface thread, for calls that may wait on a file system. The
// thread is never joined: work blocked in a file system that never answers
// holds only what it captured, and its `done` never runs. `done` is dropped
// unless `owner` still lives when the result arrives. `uiThread` must
// outlive the work.
template <class Work, class Done>
void RunDetached(platform::UiThread& uiThread, std::weak_ptr<const void> owner, Work work, Done done)
{
    rules::RunOnSpareThread(
        [&uiThread, owner = std::move(owner), work = std::move(work), done = std::move(done)]() mutable {
            auto result = work();
            uiThread.post(
                [owner = std::move(owner), done = std::move(done), result = std::move(result)]() mutable {
                    if (!owner.expired())
                        done(std::move(result));
                });
        });
}

} // namespace tunelode::app
