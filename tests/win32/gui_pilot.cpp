#include "tests/win32/gui_pilot.h"

#include "platform/win32/message_dispatch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tunelode::win32::test {

namespace {

constexpr UINT kTickMs = 30;
constexpr ULONGLONG kStepLimitMs = 20000;
Pilot* active = nullptr; // the thread timer's procedure has no context of its own

} // namespace

Pilot::Pilot()
{
    active = this;
    timer_ = ::SetTimer(nullptr, 0, kTickMs, tick);
}

Pilot::~Pilot()
{
    ::KillTimer(nullptr, timer_);
    active = nullptr;
}

void Pilot::then(Step step)
{
    if (steps_.empty())
        stepStarted_ = ::GetTickCount64();
    steps_.push_back(std::move(step));
}

void CALLBACK Pilot::tick(HWND, UINT, UINT_PTR, DWORD)
{
    if (active)
        active->runStep();
}

void Pilot::runStep()
{
    if (running_ || steps_.empty()) // a step that pumps messages must not start the next
        return;
    if (::GetTickCount64() - stepStarted_ > kStepLimitMs) {
        std::fprintf(stderr, "A test step waited in vain for %llu ms: giving up.\n", kStepLimitMs);
        std::fflush(nullptr);
        std::_Exit(3);
    }
    running_ = true;
    const bool finished = steps_.front()();
    running_ = false;
    if (finished) {
        steps_.pop_front();
        stepStarted_ = ::GetTickCount64();
    }
}

bool WaitUntil(const std::function<bool()>& condition, DWORD limit)
{
    const ULONGLONG end = ::GetTickCount64() + limit;
    MSG message{};
    for (;;) {
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchOne(message); // as the program's own message loop hands them on
        if (condition())
            return true;
        const ULONGLONG now = ::GetTickCount64();
        if (now >= end)
            return false;
        // Until a message arrives, or a little while for what changes without one.
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min<ULONGLONG>(end - now, 10)),
                                    QS_ALLINPUT);
    }
}

} // namespace tunelode::win32::test
