#include "platform/posix/posix_file_system.h"

#include "platform/posix/mount_identity.h"
#include "text/utf8_text.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstring>

namespace tunelode::posix {
namespace {

using platform::EntryKind;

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
    static std::unique_ptr<platform::OpenFolder> Adopt(int fd, platform::FolderRef folder,
                                                       MountIdentity mount)
    {
        DIR* dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            return nullptr;
        }
        return std::make_unique<PosixFolder>(dir, std::move(folder), mount);
    }

    const platform::FolderRef& folder() const override { return folder_; }

    bool nextEntry(platform::FolderEntry& entry) override
    {
        while (const dirent* e = ::readdir(dir_)) {
            const char* name = e->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) {
                continue;
            }
            entry.name = std::string_view(name, std::strlen(name));
            entry.kind = KindOf(name, e->d_type);
            return true;
        }
        return false;
    }

    std::optional<std::uint64_t> fileLength(std::string_view name) override
    {
        struct stat st {};
        nameBuffer_.assign(name); // a NUL-terminated copy, in storage reused for every file
        if (::fstatat(fd_, nameBuffer_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) {
            return std::nullopt;
        }
        return static_cast<std::uint64_t>(st.st_size);
    }

    std::unique_ptr<platform::OpenFolder> openSubfolder(std::string_view name) override
    {
        const std::string native(name);
        const std::optional<MountIdentity> mount = MountOf(fd_, native.c_str());
        if (!mount || !(*mount == mount_)) {
            return nullptr; // another file system's root: the walk stays on its drive
        }
        const int fd = ::openat(fd_, native.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            return nullptr;
        }
        auto folder = std::make_shared<const platform::Folder>(platform::Folder{
            folder_->text + "\\" + text::DisplayText(native), folder_->native + native + "/"});
        return Adopt(fd, std::move(folder), mount_);
    }

private:
    EntryKind KindOf(const char* name, unsigned char type) const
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
        return type == DT_REG && name[0] != '.' ? EntryKind::ListableFile : EntryKind::Other;
    }

    DIR* dir_;
    int fd_;
    platform::FolderRef folder_;
    MountIdentity mount_;
    std::string nameBuffer_;
};

} // namespace

std::unique_ptr<platform::OpenFolder> PosixFileSystem::openDrive(const platform::DriveEntry& drive)
{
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
    const auto letter = static_cast<char>(std::toupper(static_cast<unsigned char>(drive.text[0])));
    auto folder =
        std::make_shared<const platform::Folder>(platform::Folder{std::string{letter, ':'}, drive.root});
    return PosixFolder::Adopt(fd, std::move(folder), *mount);
}

} // namespace tunelode::posix
