// The Windows installer that cpack makes from this build, used as a user
// would: installed silently for every user or for the current one, the
// installed program started, then uninstalled silently, which leaves nothing
// behind, and refuses while the program runs.
#include "tests/win32/fixture_drive.h"
#include "tests/win32/window_probe.h"

#include <gtest/gtest.h>
#include <shellapi.h>
#include <shlobj.h>

#include <string>

namespace tunelode::win32 {
namespace {

using namespace test;

const wchar_t* const kUninstallKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tunelode";

std::wstring KnownFolder(int csidl)
{
    wchar_t path[MAX_PATH] = {};
    ::SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

bool Exists(const std::wstring& path)
{
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::wstring UninstallValue(const wchar_t* name, HKEY root = HKEY_LOCAL_MACHINE)
{
    wchar_t value[MAX_PATH] = {};
    DWORD bytes = sizeof value;
    if (::RegGetValueW(root, kUninstallKey, name, RRF_RT_REG_SZ, nullptr, value, &bytes) != ERROR_SUCCESS)
        return L"(none)";
    return value;
}

// A number of the uninstall entry; -1 when it is absent or no number.
long long UninstallNumber(const wchar_t* name, HKEY root = HKEY_LOCAL_MACHINE)
{
    DWORD value = 0, bytes = sizeof value;
    if (::RegGetValueW(root, kUninstallKey, name, RRF_RT_REG_DWORD, nullptr, &value, &bytes) != ERROR_SUCCESS)
        return -1;
    return value;
}

bool KeyExists(HKEY root, const wchar_t* key)
{
    HKEY opened = nullptr;
    if (::RegOpenKeyExW(root, key, 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(opened);
    return true;
}

// The uninstaller's own copy removes the files, then the registry entries,
// a moment after it returns: waits (thirty seconds at most) until the
// folder and the uninstall entry are gone.
void WaitUntilUninstalled(const std::wstring& folder, HKEY root)
{
    for (int i = 0; i < 300 && (Exists(folder) || KeyExists(root, kUninstallKey)); ++i)
        ::Sleep(100);
}

// Runs a command to its end (two minutes at most) and gives its exit status;
// what it writes on standard output and error goes into `output` when asked
// for (the pipe's buffer holds the few lines these commands write).
DWORD RunToEnd(std::wstring commandLine, std::string* output = nullptr)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (output) {
        ::CreatePipe(&readEnd, &writeEnd, &inherit, 0);
        ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = startup.hStdError = writeEnd;
    }
    PROCESS_INFORMATION process{};
    const bool started = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, output != nullptr, 0,
                                          nullptr, kProgramDrive, &startup, &process);
    DWORD status = ~0u;
    if (started) {
        if (::WaitForSingleObject(process.hProcess, 120000) != WAIT_OBJECT_0)
            ::TerminateProcess(process.hProcess, ~0u);
        ::GetExitCodeProcess(process.hProcess, &status);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    if (output) {
        ::CloseHandle(writeEnd);
        char buffer[256];
        DWORD read = 0;
        while (::ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) && read)
            output->append(buffer, read);
        ::CloseHandle(readEnd);
    }
    return status;
}

TEST(TunelodeInstaller, InstallsSilentlyRunsFromProgramFilesAndUninstallsWithoutATrace)
{
    const std::wstring folder = KnownFolder(CSIDL_PROGRAM_FILES) + L"\\Tunelode";
    const std::wstring program = folder + L"\\tunelode.exe";
    const std::wstring shortcut = KnownFolder(CSIDL_COMMON_PROGRAMS) + L"\\Tunelode\\Tunelode.lnk";
    ASSERT_FALSE(Exists(folder));

    ASSERT_EQ(RunToEnd(L"\"" + WinePath(TUNELODE_INSTALLER_UNIX_PATH) + L"\" /S"), 0u);
    EXPECT_TRUE(Exists(program));
    EXPECT_TRUE(Exists(folder + L"\\README.txt"));
    EXPECT_TRUE(Exists(shortcut));
    HICON large = nullptr, small = nullptr; // the icon the Start menu entry shows
    EXPECT_GE(::ExtractIconExW(program.c_str(), 0, &large, &small, 1), 1u);
    EXPECT_TRUE(large && small);
    ::DestroyIcon(large);
    ::DestroyIcon(small);
    EXPECT_EQ(UninstallValue(L"DisplayName"), L"Tunelode");
    EXPECT_EQ(UninstallValue(L"DisplayVersion"), L"1.0");
    EXPECT_EQ(UninstallValue(L"DisplayIcon"), program);
    const std::wstring uninstaller = UninstallValue(L"UninstallString");
    EXPECT_EQ(uninstaller, L"\"" + folder + L"\\Uninstall.exe\" /AllUsers");
    EXPECT_EQ(UninstallValue(L"InstallLocation"), folder);
    EXPECT_EQ(UninstallNumber(L"NoModify"), 1);
    EXPECT_EQ(UninstallNumber(L"NoRepair"), 1);
    EXPECT_GT(UninstallNumber(L"EstimatedSize"), 100); // KiB: the program alone is more

    // The installed program answers on its standard output when given one,
    // and starts on its scan dialog, then its maximised main window.
    std::string version;
    EXPECT_EQ(RunToEnd(L"\"" + program + L"\" --version", &version), 0u);
    EXPECT_EQ(version, "tunelode 1.0\r\n");
    std::string unknown;
    EXPECT_EQ(RunToEnd(L"\"" + program + L"\" --bogus", &unknown), 2u);
    EXPECT_EQ(unknown, "tunelode: Unknown option 'bogus'.\r\n");

    EmptyFolder(kProgramDrive);
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 kProgramDrive, &startup, &process));
    HWND dialog = WaitForProgramWindow(L"Scan harddrive for MP3 files");
    ASSERT_TRUE(dialog);
    PostClick(ChildWithText(dialog, L"Scan!"));
    HWND main = WaitForProgramWindow(L"Tunelode v1.0", true);
    ASSERT_TRUE(main);
    EXPECT_TRUE(::IsZoomed(main));
    // While it runs, the uninstaller (here run in place, to see its result)
    // removes nothing and fails.
    EXPECT_EQ(RunToEnd(uninstaller + L" /S _?=" + folder), 2u);
    EXPECT_TRUE(Exists(program));
    EXPECT_EQ(UninstallValue(L"UninstallString"), uninstaller);
    ::PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(::WaitForSingleObject(process.hProcess, 10000), WAIT_OBJECT_0);
    ::TerminateProcess(process.hProcess, 1); // should it still run
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);

    // The uninstaller copies itself to the temporary folder, starts the copy
    // and returns at once: the files go a moment later.
    ASSERT_EQ(RunToEnd(uninstaller + L" /S"), 0u);
    WaitUntilUninstalled(folder, HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(Exists(program));
    EXPECT_FALSE(Exists(folder));
    EXPECT_FALSE(Exists(shortcut));
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kUninstallKey));
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, L"Software\\The Tunelode developers"));
}

// For the current user alone: into the user's own programs folder, with the
// entry in the user's part of the registry, and nothing of it for the machine.
TEST(TunelodeInstaller, InstallsForTheCurrentUserAlone)
{
    ::RegDeleteTreeW(HKEY_CURRENT_USER, kUninstallKey);
    ASSERT_EQ(RunToEnd(L"\"" + WinePath(TUNELODE_INSTALLER_UNIX_PATH) + L"\" /S /CurrentUser"), 0u);
    const std::wstring folder = UninstallValue(L"InstallLocation", HKEY_CURRENT_USER);
    EXPECT_NE(folder.find(L"\\Programs\\Tunelode"), std::wstring::npos) << folder;
    EXPECT_TRUE(Exists(folder + L"\\tunelode.exe"));
    EXPECT_TRUE(Exists(KnownFolder(CSIDL_PROGRAMS) + L"\\Tunelode\\Tunelode.lnk"));
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kUninstallKey));
    const std::wstring uninstaller = UninstallValue(L"UninstallString", HKEY_CURRENT_USER);
    EXPECT_EQ(uninstaller, L"\"" + folder + L"\\Uninstall.exe\" /CurrentUser");

    ASSERT_EQ(RunToEnd(uninstaller + L" /S"), 0u);
    WaitUntilUninstalled(folder, HKEY_CURRENT_USER);
    EXPECT_FALSE(Exists(folder));
    EXPECT_FALSE(Exists(KnownFolder(CSIDL_PROGRAMS) + L"\\Tunelode"));
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kUninstallKey));
}

// Into a folder given on the command line whose name lies outside every ANSI
// code page (the installer is a Unicode one).
TEST(TunelodeInstaller, InstallsIntoAFolderNamedInAnyScript)
{
    ::RegDeleteTreeW(HKEY_CURRENT_USER, kUninstallKey);
    const std::wstring folder = KnownFolder(CSIDL_LOCAL_APPDATA) + L"\\\u266b \u65e5\u672c\u8a9e \u0416";
    ASSERT_EQ(RunToEnd(L"\"" + WinePath(TUNELODE_INSTALLER_UNIX_PATH) + L"\" /S /CurrentUser /D=" + folder),
              0u);
    EXPECT_TRUE(Exists(folder + L"\\tunelode.exe"));
    EXPECT_EQ(UninstallValue(L"InstallLocation", HKEY_CURRENT_USER), folder);
    EXPECT_EQ(UninstallValue(L"DisplayIcon", HKEY_CURRENT_USER), folder + L"\\tunelode.exe");

    ASSERT_EQ(RunToEnd(UninstallValue(L"UninstallString", HKEY_CURRENT_USER) + L" /S"), 0u);
    WaitUntilUninstalled(folder, HKEY_CURRENT_USER);
    EXPECT_FALSE(Exists(folder));
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kUninstallKey));
}

} // namespace
} // namespace tunelode::win32
