#pragma once

#include "platform/drive_catalog.h"
#include "platform/file_location.h"

#include <sys/stat.h>

#include <cstdint>

#include <string>
#include <string_view>

namespace tunelode::posix {

// An open file descriptor, closed when the object goes.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd();
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Hands the descriptor over; the object then holds none.
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_ = -1;
};

// Reaching a file below a drive's root through real folders only. The root
// is the folder the drive stood for when it was listed, and must still be
// that mount. Each folder of `below` ("Music/Rock/a.mp3": native names
// joined by "/") is then opened relative to the one before, never following
// a link, and must lie on the drive's own mount. A folder that has become a
// link, a mount made on the way, or a drive unmounted since all lead
// nowhere. Paths of any total length work, since each step names one folder.

// The drive's root folder (an O_PATH descriptor); invalid when it cannot be
// opened or another file system is mounted there now.
UniqueFd OpenDriveRoot(const platform::DriveEntry& drive);

// The folder holding the last name of `below` (an O_PATH descriptor, usable
// with the *at functions), and that name. The folder is invalid when the way
// there is broken as above, or `below` is empty or has an empty name.
struct FolderOfFile {
    UniqueFd folder;
    std::string name;
};
FolderOfFile OpenFolderOf(const platform::DriveEntry& drive, std::string_view below);

// Whether `st` describes the file the walk listed, by its inode number
// (any file when that was not known).
bool IsListedFile(const struct stat& st, std::uint64_t fileId);

// The listed regular file, opened read-only with O_NONBLOCK and O_NOFOLLOW
// so that opening it can neither block nor leave the drive. Invalid when the
// way is broken, the entry is not a regular file of the drive's mount (a
// FIFO, a device, a link, a folder: such entries are never opened), or it
// is another file than the one listed under that name.
UniqueFd OpenRegularFile(const platform::FileLocation& file);

} // namespace tunelode::posix
