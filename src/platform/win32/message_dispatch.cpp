/*
 * Routes one message by priority: the window's own Enter handling first, then the dialog keyboard
 * interface of its top-level dialog, else normal translation and dispatch.
 */
#include "platform/win32/message_dispatch.h"

#include "platform/win32/win32_window.h"

namespace tunelode::win32 {

void DispatchOne(MSG& message)
{
    if (Win32Window::answerDialogKey(message))
        return;
    const HWND root = message.hwnd ? ::GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (root && Win32Window::isDialog(root) && ::IsDialogMessageW(root, &message))
        return;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
}

} // namespace tunelode::win32
