#include "platform/win32/win32_message_boxes.h"

#include "platform/win32/thread_windows.h"
#include "platform/win32/wide_text.h"

#include <windows.h>

namespace tunelode::win32 {

namespace {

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

bool Win32MessageBoxes::askYesNo(const std::string& title, const std::string& prompt)
{
    return ShowBox(title, prompt, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON1) == IDYES;
}

void Win32MessageBoxes::showError(const std::string& title, const std::string& prompt)
{
    ShowBox(title, prompt, MB_OK | MB_ICONERROR);
}

} // namespace tunelode::win32
