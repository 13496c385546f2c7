#include "platform/posix/drive_map.h"
#include "platform/posix/posix_drive_catalog.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <set>

namespace tunelode::posix {
namespace {

// Mount lines as the kernel writes them; optional fields vary in number.
constexpr const char* kMountInfo = "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
                                   "28 1 254:0 / / rw,relatime shared:1 - ext4 /dev/vda rw\n"
                                   "26 24 0:24 / /dev/shm rw,relatime - tmpfs tmpfs rw\n"
                                   "40 28 254:2 / /srv/media rw shared:5 master:2 - xfs /dev/vdc rw\n"
                                   "41 28 254:1 / /home rw - ext4 /dev/vdb rw\n"
                                   "42 28 254:1 /ann /mnt/ann-bind rw - ext4 /dev/vdb rw\n"
                                   "49 28 254:1 /ann /mnt/ann-again rw - ext4 /dev/vdb rw\n"
                                   "43 28 254:1 / /mnt/home-again rw - ext4 /dev/vdb rw\n"
                                   "44 28 254:3 / /mnt/my\\040disk rw - vfat /dev/sdb1 rw\n"
                                   "45 28 254:0 / /etc/hosts rw - ext4 /dev/vda rw\n"
                                   "46 28 254:4 / /etc/resolv.conf rw - ext4 /dev/vdd rw\n"
                                   "47 28 7:1 / /snap/core/1 ro - squashfs /dev/loop1 ro\n"
                                   "48 28 0:50 / /var/lib/docker/overlay2/x/merged rw - overlay overlay rw\n";

TEST(DriveMap, LettersRealFileSystemsInMountPointOrder)
{
    const std::vector<MountEntry> mounts = ParseMountInfo(kMountInfo);
    ASSERT_EQ(mounts.size(), 13u);
    EXPECT_EQ(mounts[8].mountPoint, "/mnt/my disk");
    EXPECT_EQ(mounts[5].root, "/ann");
    EXPECT_EQ(mounts[3].fsType, "xfs");

    const std::set<std::string> files = {"/etc/hosts", "/etc/resolv.conf"};
    const auto isFolder = [&](const std::string& path) { return files.count(path) == 0; };
    const std::vector<Drive> drives = AssignDrives(mounts, isFolder);
    std::vector<std::string> lettered;
    for (const Drive& d : drives) {
        lettered.push_back(std::string{d.letter, ':'} + d.mountPoint);
    }
    EXPECT_EQ(lettered, (std::vector<std::string>{"c:/", "d:/home", "e:/mnt/ann-again", "f:/mnt/my disk",
                                                  "g:/srv/media"}));
}

TEST(DriveMap, FindsDrivesByLetterAndPathsByLongestMountPoint)
{
    const DriveMap map({{'c', "/"}, {'d', "/home"}, {'e', "/home/ann/music"}});
    ASSERT_NE(map.find("D:"), nullptr);
    EXPECT_EQ(map.find("d:")->mountPoint, "/home");
    EXPECT_EQ(map.find("f:"), nullptr);
    EXPECT_EQ(map.find("d"), nullptr);

    const std::vector<std::pair<const char*, std::size_t>> cases = {
        {"/", 0},
        {"/etc", 0},
        {"/home", 1},
        {"/home/ann", 1},
        {"/homework", 0},
        {"/home/ann/music", 2},
        {"/home/ann/music/rock", 2},
        {"/home/ann/musical", 1},
    };
    for (const auto& [path, drive] : cases) {
        EXPECT_EQ(map.driveOf(path), drive) << path;
    }
}

TEST(DriveMap, TheMachineAlwaysHasDriveC)
{
    const DriveMap map = DriveMap::fromSystem();
    ASSERT_FALSE(map.drives().empty());
    EXPECT_EQ(map.drives()[0].letter, 'c');
    EXPECT_EQ(map.drives()[0].mountPoint, "/");
}

TEST(PosixDriveCatalog, EntriesShowLetterAndMountPointAndTheCurrentDrive)
{
    const PosixDriveCatalog catalog;
    const std::vector<platform::DriveEntry> entries = catalog.entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0].text, "c: [/]");
    EXPECT_EQ(entries[0].root, "/");
    for (const platform::DriveEntry& entry : entries) {
        EXPECT_EQ(entry.text.substr(1, 3), ": [") << entry.text;
        EXPECT_EQ(entry.text.back(), ']') << entry.text;
        EXPECT_EQ(entry.root.back(), '/') << entry.text;
    }
    char before[PATH_MAX];
    ASSERT_NE(::getcwd(before, sizeof before), nullptr);
    ASSERT_EQ(::chdir("/"), 0);
    EXPECT_EQ(catalog.currentEntry(), 0u);
    ASSERT_EQ(::chdir(before), 0);
}

} // namespace
} // namespace tunelode::posix
