#pragma once

#include "platform/file_system.h"

namespace tunelode::win32 {

// The file system of a Windows machine, by drive letter.
//
// Each folder is opened as a handle and listed through it in batches
// (GetFileInformationByHandleEx, FileIdBothDirectoryInfo): a file's length,
// its number on the volume and its reparse tag come with the listing, with no
// further call per file. A folder reopened is checked folder by folder from
// the root. Hidden and system files are not listed, nor links; every folder
// is walked, hidden ones and cloud folders too, but a folder that is a link
// (junction, symbolic link, mount point: a name surrogate) is never followed.
// Native paths are drive paths ("C:\Music\") and native names are exact, as
// WTF-8 (see NativeName).
class Win32FileSystem : public platform::FileSystemService {
public:
    std::unique_ptr<platform::OpenFolder> openDrive(const platform::DriveEntry& drive) override;
    std::unique_ptr<platform::OpenFolder> reopen(const platform::DriveEntry& drive,
                                                 const platform::FolderRef& folder) override;
    // Find handles count against no small per-process limit.
    std::size_t maxKeptFolders() const override { return 256; }
};

} // namespace tunelode::win32
