/*
 * Asks the system about an entry in two ways, through an open handle and through its folder's
 * listing, and checks a handle's final name and identity against a drive path and the numbers a
 * listing recorded.
 */
#include "platform/win32/examine.h"

#include "platform/win32/extended_path.h"
#include "platform/win32/wide_text.h"

#include <string_view>
#include <vector>

namespace tunelode::win32 {

bool Examine(HANDLE handle, Examined& examined)
{
    FILE_ATTRIBUTE_TAG_INFO info{};
    if (!::GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &info, sizeof info))
        return false;
    examined = {info.FileAttributes, info.ReparseTag};
    return true;
}

bool ExamineListed(const std::string& drivePath, Examined& examined)
{
    WIN32_FIND_DATAW data{};
    // With no wildcards, the search matches the entry itself and shows it as its folder lists it;
    // the handle is closed at once because only this first match is needed.
    HANDLE find = ::FindFirstFileExW(ExtendedPath(drivePath).c_str(), FindExInfoBasic, &data,
                                     FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    ::FindClose(find);
    // The reparse tag comes in dwReserved0 when the entry is a reparse point.
    examined = {data.dwFileAttributes,
                (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ? data.dwReserved0 : 0};
    return true;
}

bool EndsAtPath(HANDLE handle, const std::string& drivePath)
{
    // Compared below the drive, which the system may name otherwise (a
    // substituted drive ends at the folder it stands for).
    const std::wstring wide = Widen(drivePath);
    // The first backslash follows the drive, so "C:\Music\a.mp3" gives below = "\Music\a.mp3".
    const std::size_t separator = wide.find(L'\\');
    if (separator == std::wstring::npos)
        return false;
    const std::wstring_view below = std::wstring_view(wide).substr(separator);
    // The handle's own name on its volume, of any length.
    std::vector<char> room(sizeof(FILE_NAME_INFO) + below.size() * sizeof(wchar_t));
    auto* name = reinterpret_cast<FILE_NAME_INFO*>(room.data());
    while (!::GetFileInformationByHandleEx(handle, FileNameInfo, name, static_cast<DWORD>(room.size()))) {
        const std::size_t needed = sizeof(FILE_NAME_INFO) + name->FileNameLength;
        // The loop ends on any other error, or when the size asked for would not grow the buffer,
        // so it cannot spin.
        if (::GetLastError() != ERROR_MORE_DATA || needed <= room.size())
            return false;
        room.resize(needed);
        name = reinterpret_cast<FILE_NAME_INFO*>(room.data());
    }
    // FileNameLength is in bytes; matching only the end lets the volume's own name for the drive
    // come first.
    return std::wstring_view(name->FileName, name->FileNameLength / sizeof(wchar_t)).ends_with(below);
}

bool IdentityOf(HANDLE handle, DWORD& volumeSerial, std::uint64_t& fileId)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info))
        return false;
    volumeSerial = info.dwVolumeSerialNumber;
    // The two halves form one 64-bit number: high 1 and low 2 give 0x100000002.
    fileId = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return true;
}

bool IsSameFile(std::uint64_t volumeSerial, std::uint64_t fileId, std::uint64_t listedVolumeSerial,
                std::uint64_t listedFileId)
{
    // A listed zero matches anything: a listed serial of 0 with file 42 accepts file 42 on any
    // volume.
    return (listedVolumeSerial == 0 || volumeSerial == listedVolumeSerial) &&
           (listedFileId == 0 || fileId == listedFileId);
}

bool IsListedFile(HANDLE handle, std::uint64_t listedVolumeSerial, std::uint64_t listedFileId)
{
    DWORD volumeSerial = 0;
    std::uint64_t fileId = 0;
    return IdentityOf(handle, volumeSerial, fileId) &&
           IsSameFile(volumeSerial, fileId, listedVolumeSerial, listedFileId);
}

} // namespace tunelode::win32
