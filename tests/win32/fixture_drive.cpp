/*
 * Builds and clears fixture trees on the test drives with plain Win32 calls on wide-string paths.
 * Failures of the individual calls are ignored, except that MakeFile throws when it cannot create
 * its file.
 */
#include "tests/win32/fixture_drive.h"

#include <windows.h>

#include <stdexcept>

namespace tunelode::win32::test {

void EmptyFolder(const std::wstring& folder)
{
    WIN32_FIND_DATAW data{};
    // `folder` must end in a backslash, because names are appended to it directly; a folder that
    // cannot be listed is left as it is.
    HANDLE find = ::FindFirstFileW((folder + L"*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::wstring name = data.cFileName;
        if (name == L"." || name == L"..")
            continue;
        const std::wstring path = folder + name;
        ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            // Empties the subfolder first, because RemoveDirectoryW removes only empty folders.
            EmptyFolder(path + L"\\");
            ::RemoveDirectoryW(path.c_str());
        } else {
            ::DeleteFileW(path.c_str());
        }
    } while (::FindNextFileW(find, &data));
    ::FindClose(find);
}

void MakeFolders(const std::wstring& folder)
{
    // The search starts at index 3 to skip the root's backslash in "T:\"; each prefix is then
    // created in turn, and one that already exists makes its call fail, which is ignored.
    for (std::size_t slash = folder.find(L'\\', 3); slash != std::wstring::npos;
         slash = folder.find(L'\\', slash + 1))
        ::CreateDirectoryW(folder.substr(0, slash).c_str(), nullptr);
    ::CreateDirectoryW(folder.c_str(), nullptr);
}

void MakeFile(const std::wstring& path, std::uint64_t length)
{
    HANDLE file =
        ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot create a fixture file");
    // Moving the pointer to `length` and setting the end there sizes the file without writing any
    // data.
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(length);
    ::SetFilePointerEx(file, end, nullptr, FILE_BEGIN);
    ::SetEndOfFile(file);
    ::CloseHandle(file);
}

bool Exists(const std::wstring& path)
{
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void SetAttributes(const std::wstring& path, std::uint32_t attributes)
{
    ::SetFileAttributesW(path.c_str(), attributes);
}

} // namespace tunelode::win32::test
