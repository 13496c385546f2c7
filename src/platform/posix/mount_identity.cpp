#include "platform/posix/mount_identity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace tunelode::posix {
namespace {

#ifndef STATX_MNT_ID_UNIQUE
constexpr unsigned int STATX_MNT_ID_UNIQUE = 0x4000; // Linux 6.8; older headers lack it
#endif

} // namespace

std::optional<MountIdentity> MountOf(int dirFd, const char* name)
{
    const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (*name == '\0' ? AT_EMPTY_PATH : 0);
    MountIdentity identity;
#ifdef STATX_MNT_ID
    struct statx sx {};
    // The unique id where the kernel has one: the old ids are handed out again
    // as soon as a mount goes.
    if (::statx(dirFd, name, flags, STATX_MNT_ID | STATX_MNT_ID_UNIQUE, &sx) == 0) {
        identity.device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
        identity.mountId = sx.stx_mnt_id;
        identity.hasMountId = (sx.stx_mask & (STATX_MNT_ID | STATX_MNT_ID_UNIQUE)) != 0;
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
