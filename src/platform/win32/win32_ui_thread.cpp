/*
 * Runs posted work on the thread that built the object. post() moves each function to the heap and
 * posts its pointer in a private message to a message-only window; when a message loop of that
 * thread dispatches the message, windowProc takes the pointer back, runs the work once and frees
 * it. Work still queued at destruction is freed without running, before the window is destroyed.
 */
#include "platform/win32/win32_ui_thread.h"

#include <memory>

namespace tunelode::win32 {

namespace {

constexpr wchar_t kClassName[] = L"TunelodeUiThread";
constexpr UINT kRunWork = WM_APP + 1; // lParam: a std::function<void()> made by post()

using Work = std::function<void()>;

} // namespace

Win32UiThread::Win32UiThread()
{
    // The class is registered on the first construction only; later objects reuse it.
    static const ATOM registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = windowProc;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClassName;
        return ::RegisterClassExW(&windowClass);
    }();
    (void)registered;
    receiver_ = ::CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  ::GetModuleHandleW(nullptr), nullptr);
}

Win32UiThread::~Win32UiThread()
{
    MSG message{};
    while (::PeekMessageW(&message, receiver_, kRunWork, kRunWork, PM_REMOVE))
        delete reinterpret_cast<Work*>(message.lParam);
    ::DestroyWindow(receiver_);
}

void Win32UiThread::post(std::function<void()> work)
{
    auto held = std::make_unique<Work>(std::move(work));
    // If posting fails, held still owns the work and frees it on return, so the work is dropped
    // without running.
    if (::PostMessageW(receiver_, kRunWork, 0, reinterpret_cast<LPARAM>(held.get())))
        held.release(); // the message owns it now
}

LRESULT CALLBACK Win32UiThread::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kRunWork)
        return ::DefWindowProcW(window, message, wParam, lParam);
    const std::unique_ptr<Work> work(reinterpret_cast<Work*>(lParam));
    (*work)();
    return 0;
}

} // namespace tunelode::win32
