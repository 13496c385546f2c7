/*
 * Disables this thread's other top-level windows while a modal window is shown. The vector that
 * DisableThreadWindows returns is the one EnableWindows later takes back.
 */
#include "platform/win32/thread_windows.h"

namespace tunelode::win32 {

namespace {

struct Disabling {
    HWND except;
    std::vector<HWND> disabled;
};

BOOL CALLBACK DisableIfActive(HWND other, LPARAM data)
{
    auto* disabling = reinterpret_cast<Disabling*>(data);
    // Hidden or already disabled windows are skipped, so EnableWindows re-enables only windows
    // this code itself disabled.
    if (other != disabling->except && ::IsWindowVisible(other) && ::IsWindowEnabled(other)) {
        ::EnableWindow(other, FALSE);
        disabling->disabled.push_back(other);
    }
    return TRUE;
}

} // namespace

std::vector<HWND> DisableThreadWindows(HWND except)
{
    Disabling disabling{except, {}};
    ::EnumThreadWindows(::GetCurrentThreadId(), DisableIfActive, reinterpret_cast<LPARAM>(&disabling));
    return disabling.disabled;
}

void EnableWindows(std::vector<HWND>& windows)
{
    for (HWND window : windows) {
        if (::IsWindow(window))
            ::EnableWindow(window, TRUE);
    }
    windows.clear();
}

} // namespace tunelode::win32
