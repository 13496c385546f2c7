#pragma once

#include "platform/file_system.h"

namespace tunelode::win32 {

// The file system of a Windows machine, by drive letter.
//
// Each folder is listed once with FindFirstFileExW/FindNextFileW (basic
// information, large fetch); a file's length comes with its listing, with no
// further call per file. Every call stands alone (paths, not handles), so a
// folder reopened is checked folder by folder from the root. Hidden and
// system files are not listed, nor files
// that are links (see KindOfEntry); every real
// folder is walked, hidden ones too, but a folder that is a reparse point
// (junction, symbolic link, mount point) is never followed. Native paths are
// drive paths in UTF-8 ("C:\Music\").
class Win32FileSystem : public platform::FileSystemService {
public:
    std::unique_ptr<platform::OpenFolder> openDrive(const platform::DriveEntry& drive) override;
    std::unique_ptr<platform::OpenFolder> reopen(const platform::DriveEntry& drive,
                                                 const platform::FolderRef& folder) override;
    // Find handles count against no small per-process limit.
    std::size_t maxKeptFolders() const override { return 256; }
};

} // namespace tunelode::win32
