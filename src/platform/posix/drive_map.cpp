/*
 * Turns the kernel's mount table into drive letters and maps paths back to them. ParseMountInfo
 * reads each line into a MountEntry, and AssignDrives filters and letters those entries.
 * fromSystem joins the two, after first asking with a time bound which candidate mount points are
 * folders. driveOf then answers by the longest matching mount point among the lettered drives.
 */
#include "platform/posix/drive_map.h"

#include "platform/posix/mount_point_probe.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace tunelode::posix {
namespace {

// Compared whole and exactly: any type not in this list counts as a real file system.
constexpr std::array<std::string_view, 32> kPseudoTypes = {
    "proc",       "sysfs",         "devtmpfs",    "devpts",  "tmpfs",   "ramfs",           "cgroup",
    "cgroup2",    "securityfs",    "pstore",      "debugfs", "tracefs", "configfs",        "fusectl",
    "mqueue",     "hugetlbfs",     "binfmt_misc", "autofs",  "bpf",     "efivarfs",        "rpc_pipefs",
    "nsfs",       "selinuxfs",     "squashfs",    "overlay", "nfsd",    "fuse.gvfsd-fuse", "fuse.portal",
    "fuse.lxcfs", "fuse.snapfuse", "devfs",       "aufs",
};

bool IsOctal(char c) { return c >= '0' && c <= '7'; }

// Mount points escape space, tab, newline and backslash as \ooo octal.
std::string Unescape(std::string_view field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Only a backslash followed by three octal digits is decoded; e.g. "\040" gives 4*8 = 32,
        // a space. Any other backslash is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size() && IsOctal(field[i + 1]) && IsOctal(field[i + 2]) &&
            IsOctal(field[i + 3])) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

bool IsPseudo(std::string_view fsType)
{
    return std::find(kPseudoTypes.begin(), kPseudoTypes.end(), fsType) != kPseudoTypes.end();
}

bool IsFolder(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// How long the drive list waits for mount points to say whether they are
// folders; the list itself never waits on a mount beyond this.
constexpr std::chrono::milliseconds kProbeBound{100};

// Any non-digit makes the whole value 0, as does empty text, so a malformed field reads as 0.
std::uint64_t Number(const std::string& text)
{
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

// "major:minor" as the kernel numbers the device.
std::uint64_t DeviceNumber(const std::string& text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return 0;
    return makedev(static_cast<unsigned>(Number(text.substr(0, colon))),
                   static_cast<unsigned>(Number(text.substr(colon + 1))));
}

// Whether another mount was made on top of `mount`, at the same mount point.
bool Covered(const MountEntry& mount, const std::vector<MountEntry>& mounts)
{
    return std::any_of(mounts.begin(), mounts.end(), [&](const MountEntry& other) {
        // The address test keeps a mount from counting as covering itself.
        return other.parentId == mount.id && other.mountPoint == mount.mountPoint && &other != &mount;
    });
}

Drive DriveOf(char letter, const MountEntry& mount)
{
    return {letter, mount.mountPoint, mount.id, DeviceNumber(mount.device)};
}

} // namespace

std::vector<MountEntry> ParseMountInfo(std::string_view text)
{
    std::vector<MountEntry> mounts;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string id, parent, device, root, mountPoint, word;
        if (!(fields >> id >> parent >> device >> root >> mountPoint)) {
            continue;
        }
        // Skips the optional fields up to the "-" separator; the type is the word after it, and a
        // line that has none is skipped.
        while (fields >> word && word != "-") {
        }
        std::string fsType;
        if (!(fields >> fsType)) {
            continue;
        }
        mounts.push_back({Number(id), Number(parent), device, Unescape(root), Unescape(mountPoint), fsType});
    }
    return mounts;
}

std::vector<Drive> AssignDrives(const std::vector<MountEntry>& mounts,
                                const std::function<bool(const std::string&)>& isFolder)
{
    // c: exists before any entry is seen, with id and device 0, so it stays even when the table is
    // empty.
    std::vector<Drive> drives{{'c', "/"}};
    // A device and the part of it mounted: a second mount of the same pair
    // shows the same files, so it gets no letter of its own.
    std::set<std::pair<std::string, std::string>> mounted;
    std::vector<const MountEntry*> others;
    for (const MountEntry& m : mounts) {
        if (Covered(m, mounts)) {
            continue; // out of sight: its mount point shows the mount on top
        }
        if (m.mountPoint == "/") {
            mounted.emplace(m.device, m.root);
            // Each uncovered root mount replaces c:'s entry and claims its device and part, so a
            // later mount of the same pair gets no letter.
            drives.front() = DriveOf('c', m);
        } else if (!IsPseudo(m.fsType)) {
            others.push_back(&m);
        }
    }
    std::sort(others.begin(), others.end(),
              [](const MountEntry* a, const MountEntry* b) { return a->mountPoint < b->mountPoint; });
    for (const MountEntry* m : others) {
        // z is the last letter, so at most 23 mounts join c:.
        if (drives.back().letter == 'z') {
            break;
        }
        // A mount point that is no folder takes no letter and claims no pair; emplace fails for a
        // pair already claimed.
        if (isFolder(m->mountPoint) && mounted.emplace(m->device, m->root).second) {
            drives.push_back(DriveOf(static_cast<char>(drives.back().letter + 1), *m));
        }
    }
    return drives;
}

DriveMap::DriveMap(std::vector<Drive> drives) : drives_(std::move(drives)) {}

DriveMap DriveMap::fromSystem()
{
    // An unreadable file leaves the text empty, so no entries are parsed and the result is c:
    // alone.
    std::ifstream file("/proc/self/mountinfo");
    std::stringstream text;
    text << file.rdbuf();
    const std::vector<MountEntry> mounts = ParseMountInfo(text.str());
    std::vector<std::string> mountPoints;
    for (const MountEntry& m : mounts) {
        // The root and pseudo file systems are never probed.
        if (m.mountPoint != "/" && !IsPseudo(m.fsType)) {
            mountPoints.push_back(m.mountPoint);
        }
    }
    const std::vector<std::optional<bool>> folders = ProbeMountPoints(mountPoints, kProbeBound, IsFolder);
    std::map<std::string, bool> notFolders;
    for (std::size_t i = 0; i < mountPoints.size(); ++i) {
        // An empty optional compares unequal to false, so only a definite false rules a mount
        // point out; one with no answer is taken as a folder.
        if (folders[i] == false) {
            notFolders.emplace(mountPoints[i], true);
        }
    }
    return DriveMap(
        AssignDrives(mounts, [&](const std::string& path) { return notFolders.count(path) == 0; }));
}

std::size_t DriveMap::driveOf(std::string_view path) const
{
    // Starting at index 0 makes c: the answer for a path under no other mount point.
    std::size_t best = 0;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < drives_.size(); ++i) {
        const std::string& mount = drives_[i].mountPoint;
        // Whole components only: mount "/home" matches "/home" and "/home/x" but not "/homework";
        // a mount ending in '/', such as "/", matches any path it starts.
        const bool prefix = path.starts_with(mount) &&
                            (mount.back() == '/' || path.size() == mount.size() || path[mount.size()] == '/');
        if (prefix && mount.size() > bestLength) {
            best = i;
            bestLength = mount.size();
        }
    }
    return best;
}

} // namespace tunelode::posix
