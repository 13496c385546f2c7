// Showing a window modally: every other visible window of the program is
// disabled while a message loop of its own runs until the window closes.
#include "platform/win32/win32_window.h"

#include "platform/win32/message_dispatch.h"
#include "platform/win32/thread_windows.h"

namespace tunelode::win32 {

void Win32Window::showModal()
{
    if (!handle_)
        return;
    disableOtherWindows();
    show();
    const std::weak_ptr<int> alive = lifetime_;
    MSG message{};
    // A handler in the loop may close or even destroy this window.
    while (!alive.expired() && handle_) {
        if (::GetMessageW(&message, nullptr, 0, 0) <= 0) {
            ::PostQuitMessage(static_cast<int>(message.wParam)); // for the loop outside
            break;
        }
        DispatchOne(message);
    }
    if (!alive.expired())
        enableOtherWindows();
}

void Win32Window::disableOtherWindows() { disabledByModal_ = DisableThreadWindows(handle_); }

void Win32Window::enableOtherWindows()
{
    // Before this window goes, so that activation returns to one of them.
    EnableWindows(disabledByModal_);
}

} // namespace tunelode::win32
