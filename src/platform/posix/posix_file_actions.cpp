/*
 * Deletes or examines one listed file: OpenFolderOf reaches its folder from the drive's root, the
 * name is examined there with fstatat without following a link, and IsListedFile must accept it
 * before anything is done.
 */
#include "platform/posix/posix_file_actions.h"

#include "platform/posix/drive_path.h"
#include "platform/posix/mount_identity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tunelode::posix {

bool PosixFileActions::deleteFile(const platform::FileLocation& file)
{
    const FolderOfFile at = OpenFolderOf(file.drive, file.below);
    struct stat st {};
    if (!at.folder || ::fstatat(at.folder.get(), at.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode) || !IsListedFile(st, file.fileId) || (st.st_mode & S_IWUSR) == 0) {
        return false;
    }
    // Checked after the fstatat: the name must still lie on the drive's own mount, so a file
    // system mounted over the listed file is never unlinked.
    const std::optional<MountIdentity> mount = MountOf(at.folder.get(), at.name.c_str());
    if (!mount || !IsDriveMount(*mount, file.drive)) {
        return false; // a file mounted over the listed one
    }
    return ::unlinkat(at.folder.get(), at.name.c_str(), 0) == 0;
}

std::optional<std::uint32_t> PosixFileActions::attributes(const platform::FileLocation& file)
{
    const FolderOfFile at = OpenFolderOf(file.drive, file.below);
    struct stat st {};
    if (!at.folder || ::fstatat(at.folder.get(), at.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !IsListedFile(st, file.fileId)) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    // Only the owner's write bit counts, whoever runs the program.
    if ((st.st_mode & S_IWUSR) == 0) {
        value |= platform::FileAttribute::ReadOnly;
    }
    if (at.name[0] == '.') {
        value |= platform::FileAttribute::Hidden;
    }
    if (S_ISDIR(st.st_mode)) {
        value |= platform::FileAttribute::Directory;
    }
    return value;
}

} // namespace tunelode::posix
