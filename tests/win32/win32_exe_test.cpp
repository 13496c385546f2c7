// tunelode.exe itself, run as its own process on the fixture drive T:: it
// opens on the scan dialog with the current drive, scans into the maximised
// main window, and closing the main window ends it with the hand-over
// setting reset, as does the end of the Windows session.
#include "tests/win32/fixture_drive.h"
#include "tests/win32/window_probe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Waits up to ten seconds for a window of the program's class, visible
// unless asked otherwise.
HWND WaitForWindow(const std::wstring& title, bool prefixOnly = false, bool hiddenToo = false)
{
    for (int i = 0; i < 200; ++i) {
        HWND found = nullptr;
        for (HWND w = ::FindWindowExW(nullptr, nullptr, L"TunelodeWindow", nullptr); w && !found;
             w = ::FindWindowExW(nullptr, w, L"TunelodeWindow", nullptr)) {
            const std::wstring text = TextOf(w);
            if ((hiddenToo || ::IsWindowVisible(w)) &&
                (prefixOnly ? text.rfind(title, 0) == 0 : text == title))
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

PROCESS_INFORMATION StartProgram()
{
    std::wstring commandLine = L"\"" + ProgramPath() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    EXPECT_TRUE(::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 kProgramDrive, &startup, &process));
    return process;
}

// Waits for the program to end; its exit code, or 259 while it still runs.
DWORD ExitCodeOf(PROCESS_INFORMATION& process)
{
    ::WaitForSingleObject(process.hProcess, 10000);
    DWORD exitCode = 1;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    ::TerminateProcess(process.hProcess, 1); // should it still run
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return exitCode;
}

TEST(TunelodeExe, ScansFromItsDialogAndEndsWhenTheMainWindowCloses)
{
    EmptyFolder(kProgramDrive);
    MakeFolders(L"T:\\Music");
    MakeFile(L"T:\\Music\\one.mp3", 1024 * 1024);
    MakeFile(L"T:\\two.mp3", 1024 * 1024);
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Tunelode");

    PROCESS_INFORMATION process = StartProgram();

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
    EXPECT_EQ(ExitCodeOf(process), 0u);
    EXPECT_EQ(StoredNewPattern(), L"0");
    EmptyFolder(kProgramDrive);
}

// Log-off while the start-up's scan dialog is open, the main window still
// hidden: the messages Windows sends every top-level window, in their order.
TEST(TunelodeExe, TheSessionEndingRunsTheCloseStep)
{
    EmptyFolder(kProgramDrive);
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Tunelode");
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Tunelode\\Settings", 0, nullptr, 0,
                                KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExW(key, L"NewPattern", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"1"), 2 * sizeof(wchar_t));
    ::RegCloseKey(key);

    PROCESS_INFORMATION process = StartProgram();
    ASSERT_TRUE(WaitForWindow(L"Scan harddrive for MP3 files"));
    HWND main = WaitForWindow(L"Tunelode v1.0", true, /*hiddenToo=*/true);
    ASSERT_TRUE(main);
    EXPECT_FALSE(::IsWindowVisible(main));

    DWORD_PTR mayEnd = 0;
    EXPECT_TRUE(
        ::SendMessageTimeoutW(main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_BLOCK, 5000, &mayEnd));
    EXPECT_EQ(mayEnd, static_cast<DWORD_PTR>(TRUE));
    EXPECT_EQ(StoredNewPattern(), L"1"); // asking changes nothing
    DWORD_PTR ignored = 0;
    ::SendMessageTimeoutW(main, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_BLOCK, 5000, &ignored);
    EXPECT_EQ(ExitCodeOf(process), 0u);
    EXPECT_EQ(StoredNewPattern(), L"0");
}

// What Explorer and the loader read from the program file: the version
// resource, and the manifest's execution level, supported versions of
// Windows (7 to 11) and DPI awareness.
TEST(TunelodeExe, SaysWhatItIsAndWhatItNeeds)
{
    const std::wstring program = ProgramPath();
    std::vector<char> info(::GetFileVersionInfoSizeW(program.c_str(), nullptr));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(::GetFileVersionInfoW(program.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
    const auto text = [&](const std::wstring& name) {
        wchar_t* value = nullptr;
        UINT length = 0;
        const std::wstring path = L"\\StringFileInfo\\040904B0\\" + name;
        return ::VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) && value
                   ? std::wstring(value)
                   : std::wstring(L"(none)");
    };
    EXPECT_EQ(text(L"ProductName"), L"Tunelode");
    EXPECT_EQ(text(L"ProductVersion"), L"1.0");
    EXPECT_EQ(text(L"FileVersion"), L"1.0");
    EXPECT_EQ(text(L"CompanyName"), L"The Tunelode developers");
    EXPECT_NE(text(L"FileDescription"), L"(none)");

    const HMODULE file = ::LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(file);
    const HRSRC found = ::FindResourceW(file, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)); // RT_MANIFEST
    ASSERT_TRUE(found);
    const std::string manifest(static_cast<const char*>(::LockResource(::LoadResource(file, found))),
                               ::SizeofResource(file, found));
    ::FreeLibrary(file);
    for (const char* needed : {"level=\"asInvoker\"", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
                               "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", "PerMonitorV2", "true/pm",
                               "Microsoft.Windows.Common-Controls"})
        EXPECT_NE(manifest.find(needed), std::string::npos) << needed;
}

} // namespace
} // namespace tunelode::win32
