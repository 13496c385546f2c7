#pragma once

#include "platform/file_system.h"
#include "platform/posix/drive_map.h"

namespace tunelode::posix {

// The file system of a POSIX machine, by drive as the drive catalog lists it.
//
// A walk reads each folder once with readdir, reaches entries relative to
// their folder (openat, fstatat), and asks a file's length only when asked.
// Open folders hold one descriptor each; a folder reopened goes down from
// the drive's root one real folder at a time.
// Listable files are regular files whose names do not begin with "."; every
// real folder is a subfolder, hidden ones too. A walk never follows a
// symbolic link and never enters another mount. A root's native path is the
// drive's root ("/media/usb/"); native names keep their exact bytes.
class PosixFileSystem : public platform::FileSystemService {
public:
    std::unique_ptr<platform::OpenFolder> openDrive(const platform::DriveEntry& drive) override;
    std::unique_ptr<platform::OpenFolder> reopen(const platform::DriveEntry& drive,
                                                 const platform::FolderRef& folder) override;
    // A quarter of the soft limit on open files, within 4 to 256.
    std::size_t maxKeptFolders() const override;
};

} // namespace tunelode::posix
