#include "platform/win32/win32_event_pump.h"

#include "platform/win32/message_dispatch.h"

namespace tunelode::win32 {

namespace {
constexpr unsigned long long minimumGapMs = 10;
}

void Win32EventPump::pump()
{
    if (ran_ && ::GetTickCount64() - lastRun_ < minimumGapMs)
        return;
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(message.wParam)); // for the loop outside
            break;
        }
        DispatchOne(message);
    }
    lastRun_ = ::GetTickCount64();
    ran_ = true;
}

} // namespace tunelode::win32
