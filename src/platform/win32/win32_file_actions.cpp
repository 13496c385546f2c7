/*
 * Deletes or examines one listed file through the handle HeldPath opens, so the check and the
 * action reach the same file; a null handle fails the call, and each method closes the handle
 * before it returns.
 */
#include "platform/win32/win32_file_actions.h"

#include "platform/win32/drive_path.h"

#include <windows.h>

namespace tunelode::win32 {

bool Win32FileActions::deleteFile(const platform::FileLocation& file)
{
    const HeldPath path(file);
    HANDLE handle = path.open(DELETE);
    if (!handle)
        return false;
    BY_HANDLE_FILE_INFORMATION info{};
    // The disposition flag is set on this open handle, so the file goes when its last handle
    // closes; a read-only file or a folder is refused before the flag is set.
    FILE_DISPOSITION_INFO disposition{TRUE};
    // Marks the very file opened (and found to be the one listed) for
    // deletion, not whatever bears its name later.
    const bool deleted =
        ::GetFileInformationByHandle(handle, &info) &&
        !(info.dwFileAttributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) &&
        ::SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition);
    ::CloseHandle(handle);
    return deleted;
}

std::optional<std::uint32_t> Win32FileActions::attributes(const platform::FileLocation& file)
{
    const HeldPath path(file);
    HANDLE handle = path.open(0);
    if (!handle)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool examined = ::GetFileInformationByHandle(handle, &info);
    ::CloseHandle(handle);
    // The handle is already closed here, so a failed examination leaks nothing.
    if (!examined)
        return std::nullopt;
    return static_cast<std::uint32_t>(info.dwFileAttributes);
}

} // namespace tunelode::win32
