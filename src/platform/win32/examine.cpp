#include "platform/win32/examine.h"

#include "platform/win32/extended_path.h"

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

bool IdentityOf(HANDLE handle, DWORD& volumeSerial, std::uint64_t& fileId)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info))
        return false;
    volumeSerial = info.dwVolumeSerialNumber;
    fileId = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return true;
}

bool IsSameFile(std::uint64_t volumeSerial, std::uint64_t fileId, std::uint64_t listedVolumeSerial,
                std::uint64_t listedFileId)
{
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
