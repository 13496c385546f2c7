#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tunelode::posix {

// A drive: a letter standing for a mounted file system.
struct Drive {
    char letter;               // 'c' to 'z'
    std::string mountPoint;    // "/", "/home"
    std::uint64_t mountId = 0; // the mount's identity (see MountOf), when it was lettered
    std::uint64_t device = 0;
};

// One line of /proc/self/mountinfo, as far as drives need it.
struct MountEntry {
    std::uint64_t id = 0;       // the mount id, as MountOf tells it
    std::uint64_t parentId = 0; // of the mount it was made on
    std::string device;         // "major:minor"
    std::string root;           // the part of the file system mounted ("/" unless a bind mount)
    std::string mountPoint;
    std::string fsType;
};

std::vector<MountEntry> ParseMountInfo(std::string_view text);

// The drive letters: the root file system is c:; every other real file system
// mounted on a folder takes the next letter, d: to z:, in byte order of mount
// point. That includes a mount of part of a file system (a btrfs subvolume,
// a bind mount of a folder), since a walk never crosses into another mount.
// Pseudo file systems (proc, sysfs, tmpfs, cgroup, overlay layers, snaps,
// ...), mounts on a file, a mount hidden under another made on the same
// mount point, and a second mount of the same part of the same device get
// no letter. `isFolder` tells a mount point that is known to be no folder
// (false) from one that is, or was not asked (true). Each drive carries
// its mount's id and device as the table gives them.
std::vector<Drive> AssignDrives(const std::vector<MountEntry>& mounts,
                                const std::function<bool(const std::string&)>& isFolder);

// The one place where drive letters meet mount points; the drive catalog and
// the file system both use it.
class DriveMap {
public:
    explicit DriveMap(std::vector<Drive> drives);
    // The machine's drives now, from /proc/self/mountinfo, each with the
    // identity of the mount on its mount point. Holds c: for "/" even when
    // that cannot be read. The mounted file systems themselves are not
    // waited on: only whether a mount point is a folder is asked of them,
    // briefly and off this thread (ProbeMountPoints).
    static DriveMap fromSystem();

    const std::vector<Drive>& drives() const { return drives_; }
    // Index of the drive whose mount point is the longest prefix of an
    // absolute path (whole components only); 0 when none is.
    std::size_t driveOf(std::string_view path) const;

private:
    std::vector<Drive> drives_;
};

} // namespace tunelode::posix
