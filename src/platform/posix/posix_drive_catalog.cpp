/*
 * Turns DriveMap's lettered drives into catalog entries, each carrying the mount id and device
 * that a later open compares against through IsDriveMount. DriveOnFolder binds any folder the same
 * way, and the current entry is looked up afresh from the system on each call.
 */
#include "platform/posix/posix_drive_catalog.h"

#include "platform/posix/drive_map.h"
#include "platform/posix/mount_identity.h"

#include <fcntl.h>
#include <unistd.h>

#include <climits>

namespace tunelode::posix {

platform::DriveEntry EntryOf(const Drive& drive)
{
    std::string root = drive.mountPoint;
    // The root always ends in a slash, as PosixFileSystem::openDrive requires: "/" stays as it is
    // and "/home" becomes "/home/", while the entry text keeps the mount point unchanged.
    if (root.empty() || root.back() != '/') {
        root += '/';
    }
    return {std::string{drive.letter, ':', ' ', '['} + drive.mountPoint + "]", root, drive.mountId,
            drive.device};
}

std::optional<platform::DriveEntry> DriveOnFolder(char letter, const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    const std::optional<MountIdentity> mount = MountOf(fd, "");
    ::close(fd);
    if (!mount) {
        return std::nullopt;
    }
    return EntryOf({letter, folder, mount->mountId, mount->device});
}

std::vector<platform::DriveEntry> PosixDriveCatalog::entries() const
{
    std::vector<platform::DriveEntry> entries;
    const DriveMap drives = DriveMap::fromSystem();
    for (const Drive& drive : drives.drives()) {
        entries.push_back(EntryOf(drive));
    }
    return entries;
}

std::size_t PosixDriveCatalog::currentEntry() const
{
    char folder[PATH_MAX];
    if (::getcwd(folder, sizeof folder) == nullptr) {
        return 0;
    }
    return DriveMap::fromSystem().driveOf(folder);
}

} // namespace tunelode::posix
