#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace tunelode::rules {

// Runs `work` on a thread of its own, for work nobody waits to join: an idle
// thread left by earlier work, else a new one (std::system_error when the
// system gives none; `work` then never runs). These threads never end: once
// their work is done they wait for the next. A thread still ending while the
// process ends can bring the process down (seen under Wine), and one blocked
// in a file system that never answers could not end anyway.
void RunOnSpareThreadFunction(std::function<void()> work);

// The same for any callable, also one that can only be moved.
template <class Work> void RunOnSpareThread(Work work)
{
    auto held = std::make_shared<Work>(std::move(work));
    RunOnSpareThreadFunction([held] { (*held)(); });
}

} // namespace tunelode::rules
