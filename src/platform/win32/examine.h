#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace tunelode::win32 {

// What the system tells of one entry: its attribute set, its reparse tag
// when it is a reparse point, and, from an open handle, which file it is.
struct Examined {
    DWORD attributes = 0;
    DWORD reparseTag = 0;
};

// The entry an open handle stands for.
bool Examine(HANDLE handle, Examined& examined);
// The entry at a drive path as its folder's listing shows it. Wine follows a
// Unix link when it opens a handle, so there only the listing shows the link.
bool ExamineListed(const std::string& drivePath, Examined& examined);

// Whether an open handle's file ends at the drive path it was opened by
// ("C:\Music\a.mp3"). Wine shows a Unix link to a file as that file, with no
// reparse point, and a handle opened by the link's name acts on its target:
// only the name the handle ends at tells the two apart.
bool EndsAtPath(HANDLE handle, const std::string& drivePath);

// The volume and the file's number on it, of an open handle; false when the
// system does not tell.
bool IdentityOf(HANDLE handle, DWORD& volumeSerial, std::uint64_t& fileId);

// Whether a file found now is the one listed: the same volume serial and file
// number, each compared only where the listing knew it (nonzero).
bool IsSameFile(std::uint64_t volumeSerial, std::uint64_t fileId, std::uint64_t listedVolumeSerial,
                std::uint64_t listedFileId);
// The same for an open handle; false when the system does not tell.
bool IsListedFile(HANDLE handle, std::uint64_t listedVolumeSerial, std::uint64_t listedFileId);

} // namespace tunelode::win32
