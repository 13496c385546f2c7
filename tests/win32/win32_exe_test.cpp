// tunelode.exe itself, run as its own process on the fixture drive T:: it
// opens on the scan dialog with the current drive, scans into the maximised
// main window, and closing the main window ends it with the hand-over
// setting reset.
#include "tests/win32/fixture_drive.h"
#include "tests/win32/window_probe.h"

#include <gtest/gtest.h>

#include <string>

namespace tunelode::win32 {
namespace {

using namespace test;

// The Unix path of the program as Wine's Z: drive shows it.
std::wstring ProgramPath()
{
    std::wstring path = L"Z:" + std::wstring(TUNELODE_EXE_UNIX_PATH,
                                             TUNELODE_EXE_UNIX_PATH + sizeof TUNELODE_EXE_UNIX_PATH - 1);
    for (wchar_t& c : path)
        if (c == L'/')
            c = L'\\';
    return path;
}

// Waits up to ten seconds for a visible window of the program's class.
HWND WaitForWindow(const std::wstring& title, bool prefixOnly = false)
{
    for (int i = 0; i < 200; ++i) {
        HWND found = nullptr;
        for (HWND w = ::FindWindowExW(nullptr, nullptr, L"TunelodeWindow", nullptr); w && !found;
             w = ::FindWindowExW(nullptr, w, L"TunelodeWindow", nullptr)) {
            const std::wstring text = TextOf(w);
            if (::IsWindowVisible(w) && (prefixOnly ? text.rfind(title, 0) == 0 : text == title))
                found = w;
        }
        if (found)
            return found;
        ::Sleep(50);
    }
    return nullptr;
}

std::wstring StoredNewPattern()
{
    wchar_t value[16] = {};
    DWORD bytes = sizeof value;
    if (::RegGetValueW(HKEY_CURRENT_USER, L"Software\\Tunelode\\Settings", L"NewPattern", RRF_RT_REG_SZ,
                       nullptr, value, &bytes) != ERROR_SUCCESS)
        return L"(none)";
    return value;
}

TEST(TunelodeExe, ScansFromItsDialogAndEndsWhenTheMainWindowCloses)
{
    EmptyFolder(programDrive);
    MakeFolders(L"T:\\Music");
    MakeFile(L"T:\\Music\\one.mp3", 1024 * 1024);
    MakeFile(L"T:\\two.mp3", 1024 * 1024);
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Tunelode");

    std::wstring commandLine = L"\"" + ProgramPath() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 programDrive, &startup, &process));

    HWND dialog = WaitForWindow(L"Scan harddrive for MP3 files");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(TextOf(ComboBoxChild(dialog, CBS_DROPDOWNLIST)).substr(0, 2), L"t:"); // the current drive
    EXPECT_EQ(TextOf(ComboBoxChild(dialog, CBS_DROPDOWN)), L"*.mp3");
    PostClick(ChildWithText(dialog, L"Scan!"));

    HWND main = WaitForWindow(L"Tunelode v1.0", true);
    ASSERT_TRUE(main);
    EXPECT_EQ(TextOf(main), L"Tunelode v1.0 - by the Tunelode developers   - [2 files found - Consuming: 2 "
                            L"Mb] - Right click for menu!");
    EXPECT_TRUE(::IsZoomed(main));
    EXPECT_FALSE(::IsWindow(dialog));
    EXPECT_EQ(StoredNewPattern(), L"0");

    ::PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(::WaitForSingleObject(process.hProcess, 10000), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(StoredNewPattern(), L"0");
    ::TerminateProcess(process.hProcess, 1); // should it still run
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    EmptyFolder(programDrive);
}

} // namespace
} // namespace tunelode::win32
