#pragma once

#include "platform/file_system.h"

namespace tunelode::win32 {

// The file system of a Windows machine, by drive letter.
//
// Each folder is listed once with FindFirstFileExW/FindNextFileW (basic
// information, large fetch); a file's length comes with its listing, with no
// further call per file. Hidden and system files are not listed, nor files
// that are links (see KindOfEntry); every real
// folder is walked, hidden ones too, but a folder that is a reparse point
// (junction, symbolic link, mount point) is never followed. Native paths are
// drive paths in UTF-8 ("C:\Music\"); folder texts are the same without the
// trailing backslash, the root being "C:".
class Win32FileSystem : public platform::FileSystemService {
public:
    std::unique_ptr<platform::OpenFolder> openDrive(const platform::DriveEntry& drive) override;
};

} // namespace tunelode::win32
