/*
 * Opens files below a drive's root one folder at a time, each relative to the descriptor before
 * it. After every step it checks that the new descriptor still lies on the drive's mount. UniqueFd
 * owns each descriptor, so a failed step closes whatever was opened. OpenRegularFile builds on
 * OpenFolderOf, which builds on OpenDriveRoot.
 */
#include "platform/posix/drive_path.h"

#include "platform/posix/mount_identity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tunelode::posix {

UniqueFd::~UniqueFd()
{
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept
{
    // Guards self-assignment, which would otherwise close the descriptor it keeps.
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = other.release();
    }
    return *this;
}

namespace {

// O_PATH: a folder the user may pass through but not read still leads on.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool OnDrive(int fd, const char* name, const platform::DriveEntry& drive)
{
    const std::optional<MountIdentity> mount = MountOf(fd, name);
    return mount && IsDriveMount(*mount, drive);
}

} // namespace

UniqueFd OpenDriveRoot(const platform::DriveEntry& drive)
{
    UniqueFd root(::open(drive.root.c_str(), kFolderFlags));
    if (!root || !OnDrive(root.get(), "", drive)) {
        return {};
    }
    return root;
}

FolderOfFile OpenFolderOf(const platform::DriveEntry& drive, std::string_view below)
{
    FolderOfFile at{OpenDriveRoot(drive), {}};
    std::size_t start = 0;
    for (std::size_t slash; at.folder && (slash = below.find('/', start)) != std::string_view::npos;
         start = slash + 1) {
        const std::string name(below.substr(start, slash - start));
        // An empty name, from "a//b" or a leading "/", yields -1 and fails the walk rather than
        // staying in place.
        UniqueFd next(name.empty() ? -1 : ::openat(at.folder.get(), name.c_str(), kFolderFlags));
        at.folder = next && OnDrive(next.get(), "", drive) ? std::move(next) : UniqueFd();
    }
    // e.g. "Music/Rock/a.mp3" opens Music, then Rock, and leaves "a.mp3"; "Music/" leaves an empty
    // name.
    at.name = below.substr(start);
    if (at.name.empty()) {
        at.folder = UniqueFd();
    }
    return at;
}

// A fileId of 0 stands for an unknown inode and matches any file.
bool IsListedFile(const struct stat& st, std::uint64_t fileId) { return fileId == 0 || st.st_ino == fileId; }

UniqueFd OpenRegularFile(const platform::FileLocation& listed)
{
    const platform::DriveEntry& drive = listed.drive;
    const FolderOfFile at = OpenFolderOf(drive, listed.below);
    struct stat st {};
    // The entry is looked at before it is opened, so a FIFO or a device is never opened at all.
    if (!at.folder || ::fstatat(at.folder.get(), at.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode)) {
        return {};
    }
    UniqueFd file(::openat(at.folder.get(), at.name.c_str(),
                           O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    // Checked again on the open file: the entry may have changed since the look.
    if (!file || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) || !IsListedFile(st, listed.fileId) ||
        !OnDrive(file.get(), "", drive)) {
        return {};
    }
    return file;
}

} // namespace tunelode::posix
