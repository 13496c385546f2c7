/*
 * Gives a window's DPI from GetDpiForWindow where user32 exports it, else from the system value
 * that Twips reports.
 */
#include "platform/win32/dpi.h"

#include "platform/win32/twips.h"

namespace tunelode::win32 {

namespace {

// A function newer than Windows 7, looked up where it exists.
template <typename Function> Function User32Function(const char* name)
{
    return reinterpret_cast<Function>(
        reinterpret_cast<void (*)()>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), name)));
}

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

} // namespace

int WindowDpi(HWND window)
{
    // Looked up once per process; null where user32 has no such function.
    static const auto getDpiForWindow = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    const UINT dpi = getDpiForWindow && window ? getDpiForWindow(window) : 0;
    // A zero answer, from a missing window or a failed call, falls back to the system DPI.
    return dpi ? static_cast<int>(dpi) : Twips().dpiY();
}

} // namespace tunelode::win32
