/*
 * Sets up the common controls and the window class once per process, builds windows, and runs the
 * thread's message loop until WM_QUIT.
 */
#include "platform/win32/win32_platform.h"

#include "platform/win32/message_dispatch.h"
#include "platform/win32/win32_window.h"

#include <commctrl.h>

namespace tunelode::win32 {

namespace {

// Before any window: the window class and the common controls exist.
bool SetUpOnce()
{
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    Win32Window::registerWindowClass();
    return true;
}

} // namespace

std::unique_ptr<platform::Window> Win32WindowFactory::build(const platform::WindowLayout& layout)
{
    return std::make_unique<Win32Window>(layout, twips_);
}

Win32Platform::Win32Platform()
{
    // The function-local static runs SetUpOnce only for the first Win32Platform built.
    static const bool setUp = SetUpOnce();
    (void)setUp;
}

int Win32Platform::exec()
{
    MSG message{};
    // GetMessageW returns 0 on WM_QUIT and -1 on an error, and either ends the loop.
    while (::GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchOne(message);
    // After WM_QUIT, wParam holds the code given to PostQuitMessage.
    return static_cast<int>(message.wParam);
}

} // namespace tunelode::win32
