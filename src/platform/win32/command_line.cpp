/*
 * Answers the command line by narrowing the wide arguments, handing them to the shared reader, and
 * passing its output and error text on with Windows line ends. Each text goes to the first place
 * that takes it: the inherited standard handle, the console of the parent process, or a message
 * box.
 */
#include "platform/win32/command_line.h"

#include "platform/win32/wide_text.h"

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

namespace tunelode::win32 {

namespace {

std::vector<std::wstring> Arguments()
{
    int count = 0;
    // count starts at 0, so a failed split gives no arguments, and the loop and LocalFree get
    // nothing to work on.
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
    // A console takes wide text directly; a pipe or a file gets the narrowed bytes instead.
    if (::GetFileType(handle) == FILE_TYPE_CHAR) // a console
        return ::WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    const std::string bytes = Narrow(text);
    return ::WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

void Tell(const std::wstring& text, bool error)
{
    if (Write(::GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE), text))
        return;
    // Attaching succeeds only when the parent process has a console; the leading line end starts
    // the text on a fresh line of that console.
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

// The text with Windows line ends.
std::wstring WindowsLines(const std::string& text)
{
    std::wstring lines;
    for (const wchar_t c : Widen(text)) {
        if (c == L'\n')
            lines += L'\r';
        lines += c;
    }
    return lines;
}

} // namespace

std::optional<int> AnswerCommandLine(const rules::ProgramDescription& program)
{
    std::vector<std::string> words;
    for (const std::wstring& word : Arguments())
        words.push_back(Narrow(word));
    const rules::CommandLineAnswer answer =
        rules::ReadCommandLine(words, program, {.programName = "tunelode.exe", .slashHelp = true});
    // Both texts can be given; output is told before the error.
    if (!answer.output.empty())
        Tell(WindowsLines(answer.output), false);
    if (!answer.error.empty())
        Tell(WindowsLines(answer.error), true);
    // Empty when the reader lets the program go on to start.
    return answer.exitStatus;
}

} // namespace tunelode::win32
