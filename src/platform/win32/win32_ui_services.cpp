/*
 * Runs work on the UI thread by posting it to a hidden message-only window, shows modal message
 * boxes, and drains pending messages for the pump. post() puts the function on the heap and passes
 * its pointer in a kRunWork message; windowProc takes it back, runs it and frees it, and the
 * destructor frees any work still queued.
 */
#include "platform/win32/win32_ui_services.h"

#include "platform/win32/message_dispatch.h"
#include "platform/win32/thread_windows.h"
#include "platform/win32/wide_text.h"

#include <memory>

namespace tunelode::win32 {

namespace {

constexpr wchar_t kClassName[] = L"TunelodeUiThread";
constexpr UINT kRunWork = WM_APP + 1; // lParam: a std::function<void()> made by post()

using Work = std::function<void()>;

// Disables the thread's other windows while MessageBoxW runs; with no active window the box is
// made task-modal instead.
int ShowBox(const std::string& title, const std::string& prompt, UINT type)
{
    const HWND owner = ::GetActiveWindow();
    // Modal to the whole program: the player and every other window wait too.
    std::vector<HWND> disabled = DisableThreadWindows(owner); // the box itself disables its owner
    const int answer =
        ::MessageBoxW(owner, Widen(prompt).c_str(), Widen(title).c_str(), type | (owner ? 0 : MB_TASKMODAL));
    EnableWindows(disabled);
    return answer;
}

} // namespace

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

Win32UiThread::Win32UiThread()
{
    // The class is registered once per process by the static's initializer; the atom is kept only
    // so that the initializer runs.
    static const ATOM registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = windowProc;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClassName;
        return ::RegisterClassExW(&windowClass);
    }();
    (void)registered;
    // HWND_MESSAGE makes a message-only window that is never shown and only receives posted work,
    // on the thread that creates it.
    receiver_ = ::CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  ::GetModuleHandleW(nullptr), nullptr);
}

Win32UiThread::~Win32UiThread()
{
    MSG message{};
    // Work still queued for this window is freed without being run.
    while (::PeekMessageW(&message, receiver_, kRunWork, kRunWork, PM_REMOVE))
        delete reinterpret_cast<Work*>(message.lParam);
    ::DestroyWindow(receiver_);
}

void Win32UiThread::post(std::function<void()> work)
{
    auto held = std::make_unique<Work>(std::move(work));
    // If the post fails, held still owns the work and frees it, so that work never runs.
    if (::PostMessageW(receiver_, kRunWork, 0, reinterpret_cast<LPARAM>(held.get())))
        held.release(); // the message owns it now
}

LRESULT CALLBACK Win32UiThread::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kRunWork)
        return ::DefWindowProcW(window, message, wParam, lParam);
    // Ownership goes back to a unique_ptr, so the work is freed once it returns.
    const std::unique_ptr<Work> work(reinterpret_cast<Work*>(lParam));
    (*work)();
    return 0;
}

bool Win32MessageBoxes::askYesNo(const std::string& title, const std::string& prompt)
{
    // Any answer other than IDYES counts as no.
    return ShowBox(title, prompt, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON1) == IDYES;
}

void Win32MessageBoxes::showError(const std::string& title, const std::string& prompt)
{
    ShowBox(title, prompt, MB_OK | MB_ICONERROR);
}

} // namespace tunelode::win32
