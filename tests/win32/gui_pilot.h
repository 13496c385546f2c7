#pragma once

#include <windows.h>

#include <deque>
#include <functional>

namespace tunelode::win32::test {

// Drives the program from inside its own modal loops (dialogs, message
// boxes, menus): a thread timer runs the queued steps one after another from
// whatever loop is handling messages, each until it reports itself done.
// A step still not done after the time limit ends the test program with a
// failure, so that a box nobody answers cannot hang the test run.
class Pilot {
public:
    using Step = std::function<bool()>; // true when done

    Pilot();
    ~Pilot();
    Pilot(const Pilot&) = delete;
    Pilot& operator=(const Pilot&) = delete;

    void then(Step step);
    bool done() const { return steps_.empty(); }

private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD);
    void runStep();

    std::deque<Step> steps_;
    UINT_PTR timer_ = 0;
    ULONGLONG stepStarted_ = 0;
    bool running_ = false;
};

// Handles the messages that arrive until `condition` holds, at most `limit`
// milliseconds, and tells whether it holds. It handles what is waiting at
// least once before the first look, so that what a posted message or a
// view's timer does (the list shows appended rows in batches) is seen.
bool WaitUntil(const std::function<bool()>& condition, DWORD limit = 20'000);

// Handles what is waiting, once: for a message posted that should change nothing.
inline void HandleWaitingMessages()
{
    WaitUntil([] { return true; }, 0);
}

} // namespace tunelode::win32::test
