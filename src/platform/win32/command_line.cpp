#include "platform/win32/command_line.h"

#include "platform/win32/wide_text.h"

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

namespace tunelode::win32 {

namespace {

constexpr int kUnknownOptionStatus = 2;

std::vector<std::wstring> Arguments()
{
    int count = 0;
    wchar_t** words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::wstring> arguments;
    for (int i = 1; i < count; ++i) // the program's own name left out
        arguments.emplace_back(words[i]);
    ::LocalFree(words);
    return arguments;
}

bool Write(HANDLE handle, const std::wstring& text)
{
    if (!handle || handle == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    if (::GetFileType(handle) == FILE_TYPE_CHAR) // a console
        return ::WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    const std::string bytes = Narrow(text);
    return ::WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

void Tell(const std::wstring& text, bool error)
{
    if (Write(::GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE), text))
        return;
    if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
        HANDLE console = ::CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                       OPEN_EXISTING, 0, nullptr);
        const bool written = Write(console, L"\r\n" + text);
        if (console != INVALID_HANDLE_VALUE)
            ::CloseHandle(console);
        ::FreeConsole();
        if (written)
            return;
    }
    ::MessageBoxW(nullptr, text.c_str(), L"Tunelode", MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}

} // namespace

std::optional<int> AnswerCommandLine(const char* version, const char* summary)
{
    std::vector<std::wstring> unknown;
    for (const std::wstring& word : Arguments()) {
        if (word == L"--") // the end of the options
            break;
        if (word == L"-h" || word == L"--help" || word == L"-?" || word == L"/?") {
            Tell(L"Usage: tunelode.exe [options]\r\n" + Widen(summary) +
                     L"\r\n\r\nOptions:\r\n"
                     L"  -?, -h, --help  Displays help on commandline options.\r\n"
                     L"  -v, --version   Displays version information.\r\n",
                 false);
            return 0;
        }
        if (word == L"-v" || word == L"--version") {
            Tell(L"tunelode " + Widen(version) + L"\r\n", false);
            return 0;
        }
        if (word.size() > 1 && word[0] == L'-')
            unknown.push_back(word.substr(word[1] == L'-' ? 2 : 1));
    }
    if (unknown.empty())
        return std::nullopt;
    std::wstring names;
    for (const std::wstring& name : unknown)
        names += (names.empty() ? L"" : L", ") + name;
    Tell(unknown.size() == 1 ? L"tunelode: Unknown option '" + names + L"'.\r\n"
                             : L"tunelode: Unknown options: " + names + L".\r\n",
         true);
    return kUnknownOptionStatus;
}

} // namespace tunelode::win32
