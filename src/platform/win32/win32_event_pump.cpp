/*
 * Drains the thread's message queue without waiting and dispatches each message; a WM_QUIT it
 * meets is posted again so the outer GetMessage loop still ends.
 */
#include "platform/win32/win32_event_pump.h"

#include "platform/win32/message_dispatch.h"

namespace tunelode::win32 {

void Win32EventPump::pump()
{
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(message.wParam)); // for the loop outside
            break;
        }
        DispatchOne(message);
    }
}

} // namespace tunelode::win32
