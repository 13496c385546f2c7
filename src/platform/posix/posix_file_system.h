#pragma once

#include "platform/file_system.h"
#include "platform/posix/drive_map.h"

namespace tunelode::posix {

// The file system of a POSIX machine, by drive as the drive catalog lists it.
//
// A walk reads each folder once with readdir, reaches entries relative to
// their folder (openat, fstatat), and asks a file's length only when asked.
// Listable files are regular files whose names do not begin with "."; every
// real folder is a subfolder, hidden ones too. A walk never follows a
// symbolic link and never enters another mount. Folder texts are the
// upper-case letter, the colon and the backslash-joined path below the mount
// point ("C:", "C:\home\ann"); names that are not UTF-8 show U+FFFD there,
// while native paths keep the exact bytes.
class PosixFileSystem : public platform::FileSystemService {
public:
    std::unique_ptr<platform::OpenFolder> openDrive(const platform::DriveEntry& drive) override;
};

} // namespace tunelode::posix
