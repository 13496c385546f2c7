/*
 * Tests the POSIX file system that ScanEngine walks, using a temporary folder posing as drive c:.
 * A recording row sink and pump capture what each scan produced. The checks cover which entries
 * are listed or walked, that names with non-UTF-8 bytes keep their native form beside a display
 * form, sizes past 32 bits, entry inodes, and unreadable folders. Further tests check that a walk
 * stays within one mount and that a drive whose listed mount is gone does not open. Tests that
 * need another user or a private mount namespace fork a child that reports through its exit code,
 * and 77 means mounts were refused, so the parent skips.
 */
#include "platform/posix/posix_drive_catalog.h"
#include "platform/posix/posix_file_system.h"
#include "scan/scan_engine.h"

#include "tests/fakes/recording_pump.h"
#include "tests/fakes/recording_row_sink.h"
#include "tests/posix/temp_folder.h"
#include "text/folder_text.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tunelode::posix {
namespace {

using Strings = std::vector<std::string>;

// The sink and pump are fixture members, so a test can inspect the rows after scan() returns.
class PosixFileSystemTest : public ::testing::Test {
protected:
    // Walks the fixture as drive c: and gives "folder|name|size" per row, sorted
    // (the order of entries within a folder is the file system's own).
    Strings scan(const std::string& pattern = "*.mp3")
    {
        scan::ScanEngine engine(std::make_shared<PosixFileSystem>(), sink, pump, {},
                                scan::SizeTextStyle::FixedTwoDecimals);
        pump.separateWaits([] { return scan::ScanEngine::waitingForFolder(); });
        // The pattern is handed over as a callable, and the scan must report success.
        EXPECT_TRUE(engine.RunScan(DriveOnFolder('c', root.path()).value(), [&] { return pattern; }));
        Strings rows;
        for (const auto& row : sink.rows()) {
            // Each row becomes "folder|name|size", with the folder in the drive's display form.
            rows.push_back(text::FolderText(*row.folder) + "|" + row.text + "|" + row.sizeText);
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    TempFolder root;
    fakes::RecordingRowSink sink;
    fakes::RecordingPump pump;
};

TEST_F(PosixFileSystemTest, ListsRegularVisibleFilesAndWalksRealFoldersOnly)
{
    // 10,000 bytes is about 0.0095 Mb, which FixedTwoDecimals shows as "0.01 Mb".
    root.writeFile("a.mp3", 10'000);
    root.makeFolder("Music/Rock");
    root.writeFile("Music/b.mp3", 0);
    root.writeFile("Music/Rock/C.MP3", 0);
    root.writeFile(".hidden.mp3", 0);
    root.makeFolder(".cache");
    root.writeFile(".cache/d.mp3", 0);
    root.makeFolder("folder.mp3");
    ASSERT_EQ(::symlink("..", (root / "Music/loop").c_str()), 0);  // a loop
    ASSERT_EQ(::symlink("Music", (root / "linked").c_str()), 0);   // a link to a folder
    ASSERT_EQ(::symlink("a.mp3", (root / "link.mp3").c_str()), 0); // a link to a file
    ASSERT_EQ(::mkfifo((root / "pipe.mp3").c_str(), 0644), 0);     // would block a reader

    // .hidden.mp3 is skipped while the .cache folder is still walked. C.MP3 matches "*.mp3"
    // regardless of case. No link is followed or listed, and the pipe and the folder named
    // folder.mp3 are not listed as files.
    EXPECT_EQ(scan(), (Strings{
                          "C:\\.cache|d.mp3|0.00 Mb",
                          "C:\\Music\\Rock|C.MP3|0.00 Mb",
                          "C:\\Music|b.mp3|0.00 Mb",
                          "C:|a.mp3|0.01 Mb",
                      }));
    EXPECT_EQ(pump.count(), 4 + 5); // rows, then root, Music, Rock, .cache, folder.mp3
}

TEST_F(PosixFileSystemTest, KeepsNativeBytesAndSixtyFourBitLengths)
{
    const std::string oddName = "caf\xe9.mp3"; // Latin-1, not UTF-8
    root.makeFolder("d\xe9mo");
    root.writeFile("d\xe9mo/" + oddName, 1'048'576);
    const int big = ::open((root / "big.mp3").c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(big, 0);
    // 3LL << 30 is 3,221,225,472 bytes. Dividing by 1,048,576 gives the expected "3072.00 Mb", a
    // length that does not fit 32 bits.
    ASSERT_EQ(::ftruncate(big, 3LL << 30), 0); // sparse: takes no disk space
    ::close(big);

    // The display texts carry U+FFFD where the lone Latin-1 byte stood. 1,048,576 bytes shows as
    // "1.00 Mb".
    EXPECT_EQ(scan(), (Strings{
                          "C:\\d\uFFFDmo|caf\uFFFD.mp3|1.00 Mb",
                          "C:|big.mp3|3072.00 Mb",
                      }));
    for (const auto& row : sink.rows()) {
        struct stat st {};
        // Joining the native folder path and native name must reach a real file, so the original
        // bytes are kept for access.
        EXPECT_EQ(::stat((row.folder->nativePath() + row.nativeName).c_str(), &st), 0) << row.text;
    }
    // Only two rows exist, so the one that is not big.mp3 is the odd-named file.
    const auto odd = std::find_if(sink.rows().begin(), sink.rows().end(),
                                  [](const auto& row) { return row.text != "big.mp3"; });
    EXPECT_EQ(odd->nativeName, oddName);
    // The native folder path keeps the raw byte and ends in a slash.
    EXPECT_EQ(odd->folder->nativePath(), root.path() + "/d\xe9mo/");
}

TEST_F(PosixFileSystemTest, EntriesCarryTheFilesInodeAndAnEndIsNoFailure)
{
    root.writeFile("a.mp3", 1);
    root.makeFolder("Music");
    PosixFileSystem fs;
    auto folder = fs.openDrive(DriveOnFolder('c', root.path()).value());
    ASSERT_NE(folder, nullptr);
    platform::FolderEntry entry;
    int entries = 0;
    // The listing holds exactly a.mp3 and Music, so "." and ".." are expected not to appear.
    while (folder->nextEntry(entry)) {
        struct stat st {};
        ASSERT_EQ(::lstat((root / std::string(entry.name)).c_str(), &st), 0);
        // The id given by the listing must equal the inode lstat reports for the same name.
        EXPECT_EQ(entry.fileId, st.st_ino) << entry.name;
        ++entries;
    }
    EXPECT_EQ(entries, 2);
    // Running out of entries is the normal end and does not count as a read failure.
    EXPECT_FALSE(folder->readFailed());
}

TEST_F(PosixFileSystemTest, MissingDriveOrRootCannotBeOpened)
{
    PosixFileSystem fs;
    const platform::DriveEntry drive = DriveOnFolder('d', root.path()).value();
    platform::DriveEntry absent = drive;
    absent.root = root / "absent/";
    // A root that does not exist gives no handle.
    EXPECT_EQ(fs.openDrive(absent), nullptr);
    EXPECT_EQ(fs.openDrive({"d", drive.root, drive.mountId, drive.device}), nullptr);
    auto d = fs.openDrive(drive);
    ASSERT_NE(d, nullptr);
    // The root folder shows as the upper-case letter and a colon.
    EXPECT_EQ(text::FolderText(*d->folder()), "D:");
    EXPECT_EQ(d->folder()->nativePath(), root.path() + "/");
}

TEST_F(PosixFileSystemTest, SkipsAFolderItMayNotReadAndGoesOn)
{
    root.writeFile("first.mp3", 0);
    root.makeFolder("Locked");
    root.writeFile("Locked/secret.mp3", 0);
    root.makeFolder("Open");
    root.writeFile("Open/song.mp3", 0);
    // Mode 0 makes Locked unreadable and unsearchable, while the root stays 0755 so the walk can
    // start.
    ASSERT_EQ(::chmod((root / "Locked").c_str(), 0), 0);
    ASSERT_EQ(::chmod(root.path().c_str(), 0755), 0);

    // Root reads every folder whatever its mode, so an ordinary user walks.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is changed before the user, because after giving up root setgid would no
        // longer be allowed. Exit code 2 reports that the switch to 65534 failed.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(2);
        }
        scan::ScanEngine engine(std::make_shared<PosixFileSystem>(), sink, pump, {},
                                scan::SizeTextStyle::ShortestForm);
        // The walk must still succeed and list the files on both sides of Locked, so an unreadable
        // folder is skipped rather than ending the scan.
        const bool walked =
            engine.RunScan(DriveOnFolder('c', root.path()).value(), [] { return std::string("*.mp3"); });
        Strings texts = sink.texts();
        std::sort(texts.begin(), texts.end());
        ::_exit(walked && texts == Strings{"first.mp3", "song.mp3"} ? 0 : 1);
    }
    int status = 0;
    // The parent reads the child's verdict from its exit status.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(PosixFileSystemTest, NeverEntersAnotherMount)
{
    root.makeFolder("Music");
    root.writeFile("Music/song.mp3", 0);
    root.makeFolder("Bound");     // gets a bind mount of Music: same device, another mount
    root.makeFolder("Elsewhere"); // gets a file system of its own

    // Mounts are made in a child's own mount namespace, so nothing leaks out.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The mount tree is made private before mounting, so the bind and tmpfs mounts stay in the
        // child's namespace.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount((root / "Music").c_str(), (root / "Bound").c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount("none", (root / "Elsewhere").c_str(), "tmpfs", 0, nullptr) != 0) {
            ::_exit(77); // not allowed to mount here
        }
        // other.mp3 is made after the tmpfs mount, so it exists only on that file system. Checking
        // fd below ensures that leaving it out of the rows means the walk skipped it, not that the
        // file was never there.
        const int fd = ::open((root / "Elsewhere/other.mp3").c_str(), O_CREAT | O_WRONLY, 0644);
        ::close(fd);
        scan::ScanEngine engine(std::make_shared<PosixFileSystem>(), sink, pump, {},
                                scan::SizeTextStyle::ShortestForm);
        // Only song.mp3 may appear. The same file reached through Bound shares the device but lies
        // on another mount, so the walk must tell mounts apart and not only devices.
        engine.RunScan(DriveOnFolder('c', root.path()).value(), [] { return std::string("*.mp3"); });
        ::_exit(fd >= 0 && sink.texts() == Strings{"song.mp3"} ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) {
        GTEST_SKIP() << "this process may not make mount namespaces";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The drive list binds each letter to the mount it saw. When that mount is
// gone by the time of the scan, the drive does not open, whether the folder
// under it shows again or another file system was mounted there.
TEST_F(PosixFileSystemTest, ADriveWhoseListedMountWentDoesNotOpen)
{
    root.makeFolder("Source");
    root.writeFile("Source/song.mp3", 0);
    root.makeFolder("Drive");
    const std::string mountPoint = root / "Drive";

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount((root / "Source").c_str(), mountPoint.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            ::_exit(77);
        }
        std::optional<platform::DriveEntry> listed;
        // The catalog is read while the bind mount is in place, so the matching entry records that
        // mount. Its root carries a trailing slash.
        for (const platform::DriveEntry& entry : PosixDriveCatalog().entries()) {
            if (entry.root == mountPoint + "/") {
                listed = entry;
            }
        }
        if (!listed) {
            ::_exit(1);
        }
        PosixFileSystem fs;
        // The drive must first open while its listed mount is present.
        const bool opened = fs.openDrive(*listed) != nullptr;
        // After the unmount the plain Drive folder shows again, and the listed entry must not open
        // on it.
        const bool openedUnmounted = ::umount(mountPoint.c_str()) == 0 && fs.openDrive(*listed) != nullptr;
        // A new tmpfs at the same path is another mount, so the listed entry must not open on it
        // either.
        const bool openedReplaced =
            ::mount("none", mountPoint.c_str(), "tmpfs", 0, nullptr) == 0 && fs.openDrive(*listed) != nullptr;
        ::_exit(opened && !openedUnmounted && !openedReplaced ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) {
        GTEST_SKIP() << "this process may not make mount namespaces";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
} // namespace tunelode::posix
