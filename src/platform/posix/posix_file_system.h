#pragma once

#include "platform/file_system.h"
#include "platform/posix/drive_map.h"

#include <optional>

namespace tunelode::posix {

// The file system of a POSIX machine, by drive letter (see DriveMap).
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
    // The machine's drives, read afresh whenever a drive is opened.
    PosixFileSystem() = default;
    // Fixed drives, for instance c: on a fixture folder.
    explicit PosixFileSystem(DriveMap drives) : fixed_(std::move(drives)) {}

    std::unique_ptr<platform::OpenFolder> openDrive(std::string_view drive) override;

private:
    std::optional<DriveMap> fixed_;
};

} // namespace tunelode::posix
