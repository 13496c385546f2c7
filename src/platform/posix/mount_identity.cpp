#include "platform/posix/mount_identity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace tunelode::posix {

std::optional<MountIdentity> MountOf(int dirFd, const char* name)
{
    const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (*name == '\0' ? AT_EMPTY_PATH : 0);
    MountIdentity identity;
#ifdef STATX_MNT_ID
    struct statx sx {};
    // The id the mount table gives too, so drives are lettered from the table
    // alone. The kernel hands such an id out again once its mount is gone;
    // the device, compared beside it, tells most such new mounts apart.
    if (::statx(dirFd, name, flags, STATX_MNT_ID, &sx) == 0) {
        identity.device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
        identity.mountId = sx.stx_mnt_id;
        identity.hasMountId = (sx.stx_mask & STATX_MNT_ID) != 0;
        return identity;
    }
#endif
    struct stat st {};
    if (::fstatat(dirFd, name, &st, flags) != 0) {
        return std::nullopt;
    }
    identity.device = st.st_dev;
    return identity;
}

bool IsDriveMount(const MountIdentity& identity, const platform::DriveEntry& drive)
{
    // The device too: where a mount id can be handed out again, another file
    // system mounted in its place rarely also has the same device.
    return identity.device == drive.device && (!identity.hasMountId || identity.mountId == drive.mountId);
}

} // namespace tunelode::posix
