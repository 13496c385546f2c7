/*
 * Walks a drive's folders with one descriptor per open folder. openDrive checks that the root is
 * still the listed mount, PosixFolder reads entries with readdir and reaches names relative to its
 * descriptor, and openSubfolder and reopen go down one real folder at a time. The root's
 * MountIdentity is handed to every folder below, so each step is checked against it.
 */
#include "platform/posix/posix_file_system.h"

#include "platform/posix/mount_identity.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

namespace tunelode::posix {
namespace {

using platform::EntryKind;

// Opens subfolder `name` of the folder open on `dirFd` when it is a real
// folder (not a link) on `mount`; -1 otherwise.
int OpenRealSubfolder(int dirFd, const char* name, const MountIdentity& mount)
{
    const std::optional<MountIdentity> found = MountOf(dirFd, name);
    // MountIdentity's == compares mount ids when both sides have one, else devices, so where ids
    // exist a bind mount of the same device also stops the walk.
    if (!found || !(*found == mount)) {
        return -1; // another file system's root: the walk stays on its drive
    }
    // O_NOFOLLOW makes the open fail on a link that took the folder's place after the check,
    // rather than follow it.
    return ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

class PosixFolder : public platform::OpenFolder {
public:
    PosixFolder(DIR* dir, platform::FolderRef folder, MountIdentity mount)
        : dir_(dir), fd_(::dirfd(dir)), folder_(std::move(folder)), mount_(mount)
    {
    }
    ~PosixFolder() override { ::closedir(dir_); }
    PosixFolder(const PosixFolder&) = delete;
    PosixFolder& operator=(const PosixFolder&) = delete;

    // Reads the folder open on `fd`, which lies on `mount`; takes `fd`.
    static std::unique_ptr<platform::OpenFolder> adopt(int fd, platform::FolderRef folder,
                                                       MountIdentity mount)
    {
        // On success the DIR owns fd and closedir in the destructor closes it; on failure it is
        // closed here, so adopt always takes it.
        DIR* dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            return nullptr;
        }
        return std::make_unique<PosixFolder>(dir, std::move(folder), mount);
    }

    const platform::FolderRef& folder() const override { return folder_; }
    int fd() const { return fd_; }
    const MountIdentity& mount() const { return mount_; }

    bool nextEntry(platform::FolderEntry& entry) override
    {
        errno = 0; // readdir tells an error from the end only by errno
        while (const dirent* e = ::readdir(dir_)) {
            const char* name = e->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) {
                continue;
            }
            entry.name = std::string_view(name, std::strlen(name));
            entry.kind = kindOf(name, e->d_type);
            // The entry is reused between calls, so the length is cleared and left to fileLength;
            // fileId is the inode number.
            entry.length.reset();
            entry.fileId = e->d_ino;
            return true;
        }
        failed_ = errno != 0;
        return false;
    }

    bool readFailed() const override { return failed_; }

    std::optional<std::uint64_t> fileLength(std::string_view name) override
    {
        char native[NAME_MAX + 1]; // a NUL-terminated copy; no longer name is a file's
        // A name longer than NAME_MAX cannot name a file in this folder, and would not fit in
        // native.
        if (name.size() > NAME_MAX) {
            return std::nullopt;
        }
        name.copy(native, name.size());
        native[name.size()] = '\0';
        struct stat st {};
        if (::fstatat(fd_, native, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) {
            return std::nullopt;
        }
        return static_cast<std::uint64_t>(st.st_size);
    }

    std::unique_ptr<platform::OpenFolder> openSubfolder(std::string_view name) override
    {
        std::string native(name);
        const int fd = OpenRealSubfolder(fd_, native.c_str(), mount_);
        if (fd < 0) {
            return nullptr;
        }
        return adopt(fd, platform::Folder::child(folder_, std::move(native)), mount_);
    }

private:
    EntryKind kindOf(const char* name, unsigned char type) const
    {
        if (type == DT_UNKNOWN) { // some file systems leave the type to a stat
            struct stat st {};
            if (::fstatat(fd_, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
                return EntryKind::Other;
            }
            type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : DT_LNK;
        }
        if (type == DT_DIR) {
            return EntryKind::Subfolder;
        }
        // A regular file whose name begins with "." is not listable; every folder, hidden ones
        // too, is a subfolder.
        return type == DT_REG && name[0] != '.' ? EntryKind::ListableFile : EntryKind::Other;
    }

    DIR* dir_;
    int fd_;
    platform::FolderRef folder_;
    MountIdentity mount_;
    bool failed_ = false;
};

} // namespace

std::unique_ptr<platform::OpenFolder> PosixFileSystem::openDrive(const platform::DriveEntry& drive)
{
    // Refuses an entry whose text does not start with a letter and a colon, or whose root lacks
    // the closing slash EntryOf gives it.
    if (drive.text.size() < 2 || drive.text[1] != ':' || drive.root.empty() || drive.root.back() != '/') {
        return nullptr;
    }
    const int fd = ::open(drive.root.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    const std::optional<MountIdentity> mount = MountOf(fd, "");
    if (!mount || !IsDriveMount(*mount, drive)) {
        ::close(fd); // unmounted, or another file system mounted there since it was listed
        return nullptr;
    }
    return PosixFolder::adopt(fd, platform::Folder::root(drive.text[0], drive.root), *mount);
}

std::unique_ptr<platform::OpenFolder> PosixFileSystem::reopen(const platform::DriveEntry& drive,
                                                              const platform::FolderRef& folder)
{
    std::unique_ptr<platform::OpenFolder> root = openDrive(drive);
    if (!root) {
        return nullptr;
    }
    // The cast holds because openDrive returns only PosixFolder objects.
    const auto& opened = static_cast<const PosixFolder&>(*root);
    const std::vector<const platform::Folder*> chain = folder->chain();
    int fd = ::dup(opened.fd());
    // chain[0] is the root, already open; each further name is opened below the one before with
    // openSubfolder's mount check. The root's descriptor is duplicated so the loop can close each
    // step's descriptor while root keeps its own.
    for (std::size_t i = 1; fd >= 0 && i < chain.size(); ++i) {
        const int next = OpenRealSubfolder(fd, chain[i]->name().c_str(), opened.mount());
        ::close(fd);
        fd = next;
    }
    // A folder missing, replaced by a link or on another mount anywhere on the way gives nothing.
    if (fd < 0) {
        return nullptr;
    }
    return PosixFolder::adopt(fd, folder, opened.mount());
}

std::size_t PosixFileSystem::maxKeptFolders() const
{
    struct rlimit limit {};
    // An error or no limit gives 256; otherwise a soft limit of 1024 gives 256, one of 100 gives
    // 25, and one of 12 gives 3, raised to 4.
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return 256;
    }
    return std::clamp<std::size_t>(static_cast<std::size_t>(limit.rlim_cur / 4), 4, 256);
}

} // namespace tunelode::posix
