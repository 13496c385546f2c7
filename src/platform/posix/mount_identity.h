#pragma once

#include "platform/drive_catalog.h"

#include <sys/types.h>

#include <cstdint>
#include <optional>

namespace tunelode::posix {

// Which mount a file or folder belongs to: the mount id where the kernel
// tells it (so a bind mount of the same device counts as another mount;
// the never-reused id where the kernel has one), else the device.
struct MountIdentity {
    std::uint64_t mountId = 0;
    dev_t device = 0;
    bool hasMountId = false;

    bool operator==(const MountIdentity& other) const
    {
        return hasMountId && other.hasMountId ? mountId == other.mountId : device == other.device;
    }
};

// The mount of `name` in folder `dirFd` ("" for the folder itself), without
// following a link or triggering an automount: a folder where something
// would be mounted on access reports the automounter's mount, not ours.
std::optional<MountIdentity> MountOf(int dirFd, const char* name);

// Whether `identity` is the mount the drive stood for when it was listed
// (its identity taken the same way then, see MountOf).
bool IsDriveMount(const MountIdentity& identity, const platform::DriveEntry& drive);

} // namespace tunelode::posix
