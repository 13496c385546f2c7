/*
 * Tests for turning the mount table into drive letters and paths into drives. ParseMountInfo
 * splits mountinfo text into entries, AssignDrives letters some of them using an is-folder query,
 * and ProbeMountPoints answers that query within a timeout. DriveMap maps a path to its drive, and
 * PosixDriveCatalog shows the drives as entries on the running machine.
 */
#include "platform/posix/drive_map.h"
#include "platform/posix/mount_point_probe.h"
#include "platform/posix/posix_drive_catalog.h"

#include <gtest/gtest.h>

#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <condition_variable>
#include <mutex>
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
                                   "48 28 0:50 / /var/lib/docker/overlay2/x/merged rw - overlay overlay rw\n"
                                   "51 40 8:17 / /srv/media rw - ext4 /dev/sdb1 rw\n";

TEST(DriveMap, LettersRealFileSystemsInMountPointOrder)
{
    // Entries keep table order: index 8 is the "my\040disk" line, whose escaped space comes back
    // as a real space, and index 5 is the bind of "/ann".
    const std::vector<MountEntry> mounts = ParseMountInfo(kMountInfo);
    ASSERT_EQ(mounts.size(), 14u);
    EXPECT_EQ(mounts[8].mountPoint, "/mnt/my disk");
    EXPECT_EQ(mounts[5].root, "/ann");
    EXPECT_EQ(mounts[3].fsType, "xfs");

    // Only the two single-file bind mounts answer as not folders.
    const std::set<std::string> files = {"/etc/hosts", "/etc/resolv.conf"};
    const auto isFolder = [&](const std::string& path) { return files.count(path) == 0; };
    const std::vector<Drive> drives = AssignDrives(mounts, isFolder);
    std::vector<std::string> lettered;
    for (const Drive& d : drives) {
        lettered.push_back(std::string{d.letter, ':'} + d.mountPoint);
    }
    // Letters run from c in mount-point order. The expected list leaves out /proc, /dev/shm, the
    // squashfs and overlay mounts, the two files, /mnt/ann-bind and /mnt/home-again.
    EXPECT_EQ(lettered, (std::vector<std::string>{"c:/", "d:/home", "e:/mnt/ann-again", "f:/mnt/my disk",
                                                  "g:/srv/media"}));
    // Each drive is bound to its mount as the table gives it; of two file
    // systems mounted on one folder, the one on top.
    EXPECT_EQ(drives[0].mountId, 28u);
    // The device comes from the "254:0" field of the root line, mount id 28.
    EXPECT_EQ(drives[0].device, makedev(254, 0));
    // /srv/media is mounted twice, and mount 51 has mount 40 as its parent, so drive g must carry
    // 51 and its 8:17 device.
    EXPECT_EQ(drives[4].mountId, 51u);
    EXPECT_EQ(drives[4].device, makedev(8, 17));
}

TEST(MountPointProbe, AMountThatDoesNotAnswerIsLeftUnansweredAndNotAskedAgain)
{
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    std::atomic<int> stuckAsked{0};
    // The query for "/stuck" blocks until the test sets `release`, standing for a mount that has
    // stopped answering.
    const IsFolderQuery isFolder = [&](const std::string& path) {
        if (path == "/stuck") {
            ++stuckAsked;
            std::unique_lock lock(mutex);
            released.wait(lock, [&] { return release; });
        }
        return path != "/file";
    };
    const std::vector<std::string> paths = {"/home", "/stuck", "/file"};
    // Both calls must come back within their 20 ms wait: "/stuck" gives no answer, and the others
    // answer normally.
    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(ProbeMountPoints(paths, std::chrono::milliseconds(20), isFolder),
                  (std::vector<std::optional<bool>>{true, std::nullopt, false}));
    }
    EXPECT_LE(stuckAsked, 1); // asked once, however often the drives are listed
    {
        const std::lock_guard lock(mutex);
        release = true;
    }
    released.notify_all();
    // Once released, the first blocked query can finish. Probing is repeated, for up to 60 s,
    // until the late true answer shows up.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::optional<bool> answer;
    while (!answer && std::chrono::steady_clock::now() < limit)
        answer = ProbeMountPoints({"/stuck"}, std::chrono::milliseconds(20), isFolder)[0];
    EXPECT_EQ(answer, true);
}

TEST(DriveMap, FindsTheDriveOfAPathByLongestMountPoint)
{
    // driveOf gives an index into this list: 0 for c, 1 for d, 2 for e.
    const DriveMap map({{'c', "/"}, {'d', "/home"}, {'e', "/home/ann/music"}});

    // "/homework" and "/home/ann/musical" share a string prefix with a mount point but not a whole
    // folder name, so they must fall to the shorter mount.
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
        // Each text is a single letter followed by ": [", so characters 1 to 3 are ": [".
        EXPECT_EQ(entry.text.substr(1, 3), ": [") << entry.text;
        EXPECT_EQ(entry.text.back(), ']') << entry.text;
        EXPECT_EQ(entry.root.back(), '/') << entry.text;
    }
    // The working directory is moved to "/" to check that currentEntry then picks drive c. The old
    // directory is restored afterwards.
    char before[PATH_MAX];
    ASSERT_NE(::getcwd(before, sizeof before), nullptr);
    ASSERT_EQ(::chdir("/"), 0);
    EXPECT_EQ(catalog.currentEntry(), 0u);
    ASSERT_EQ(::chdir(before), 0);
}

} // namespace
} // namespace tunelode::posix
