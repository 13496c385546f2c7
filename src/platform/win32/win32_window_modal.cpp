// Showing a window modally: every other visible window of the program is
// disabled while a message loop of its own runs until the window closes.
#include "platform/win32/win32_window.h"

#include "platform/win32/message_dispatch.h"

namespace tunelode::win32 {

namespace {

struct ModalDisabling {
    HWND modal;
    std::vector<HWND>* disabled;
};

// Disables a visible, enabled window other than the modal one, and notes it.
BOOL CALLBACK DisableIfActive(HWND other, LPARAM data)
{
    const auto* disabling = reinterpret_cast<const ModalDisabling*>(data);
    if (other != disabling->modal && ::IsWindowVisible(other) && ::IsWindowEnabled(other)) {
        ::EnableWindow(other, FALSE);
        disabling->disabled->push_back(other);
    }
    return TRUE;
}

} // namespace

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

void Win32Window::disableOtherWindows()
{
    ModalDisabling disabling{handle_, &disabledByModal_};
    ::EnumThreadWindows(::GetCurrentThreadId(), DisableIfActive, reinterpret_cast<LPARAM>(&disabling));
}

void Win32Window::enableOtherWindows()
{
    // Before this window goes, so that activation returns to one of them.
    for (HWND other : disabledByModal_) {
        if (::IsWindow(other))
            ::EnableWindow(other, TRUE);
    }
    disabledByModal_.clear();
}

} // namespace tunelode::win32
