#include "platform/posix/drive_path.h"
#include "platform/posix/posix_drive_catalog.h"
#include "platform/posix/posix_file_actions.h"
#include "platform/posix/posix_file_opener.h"

#include "tests/posix/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace tunelode::posix {
namespace {

bool Exists(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Runs `body` in a child of its own mount namespace; its exit code is the
// result, 77 when this process may not make mounts.
int InMountNamespace(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            ::_exit(77);
        }
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// Whether the player's opener reaches the file, as a regular file to read.
bool Opens(const platform::FileLocation& file)
{
    const UniqueFd opened(PosixFileOpener().openForReading(file));
    return bool(opened);
}

class PosixFileActionsTest : public ::testing::Test {
protected:
    // A file of the fixture drive as a scan lists it.
    platform::FileLocation at(const std::string& below) const { return {drive, below}; }

    TempFolder root;
    TempFolder elsewhere; // stands for another file system's folder
    platform::DriveEntry drive = DriveOnFolder('c', root.path()).value();
    PosixFileActions actions;
};

// A backslash is a character of a POSIX name, not a separator.
TEST_F(PosixFileActionsTest, ABackslashIsPartOfAName)
{
    root.makeFolder("Music");
    root.writeFile("Music/back\\slash.mp3", 3);
    root.makeFolder("Music/back");
    root.writeFile("Music/back/slash.mp3", 3);
    EXPECT_TRUE(actions.deleteFile(at("Music/back\\slash.mp3")));
    EXPECT_FALSE(Exists(root / "Music/back\\slash.mp3"));
    EXPECT_TRUE(Exists(root / "Music/back/slash.mp3"));
}

// After the scan the listed file was renamed away and another file made
// under its name: the player opens only the file the walk found.
TEST_F(PosixFileActionsTest, TheOpenerReachesOnlyTheListedFile)
{
    root.writeFile("song.mp3", 3);
    struct stat listed {};
    ASSERT_EQ(::stat((root / "song.mp3").c_str(), &listed), 0);
    platform::FileLocation file = at("song.mp3");
    file.fileId = listed.st_ino;
    EXPECT_TRUE(Opens(file));

    std::filesystem::rename(root / "song.mp3", root / "kept.mp3");
    root.writeFile("song.mp3", 5);
    EXPECT_FALSE(Opens(file));

    std::filesystem::rename(root / "kept.mp3", root / "song.mp3"); // the listed file back in place
    EXPECT_TRUE(Opens(file));
}

TEST_F(PosixFileActionsTest, AttributesMapOwnerWriteAndLeadingDot)
{
    root.writeFile("plain.mp3", 1);
    root.writeFile("locked.mp3", 1);
    root.writeFile(".locked.mp3", 1);
    ASSERT_EQ(::chmod((root / "locked.mp3").c_str(), 0444), 0);
    ASSERT_EQ(::chmod((root / ".locked.mp3").c_str(), 0444), 0);
    root.makeFolder("sub");

    EXPECT_EQ(actions.attributes(at("plain.mp3")), 0u);
    EXPECT_EQ(actions.attributes(at("locked.mp3")), 1u); // exactly read-only
    EXPECT_EQ(actions.attributes(at(".locked.mp3")), 3u);
    EXPECT_EQ(actions.attributes(at("sub")), 16u);
    EXPECT_EQ(actions.attributes(at("absent.mp3")), std::nullopt);
}

// After the scan a folder on the way was renamed and a link to another file
// system's folder, which holds a file of the same name, took its place.
TEST_F(PosixFileActionsTest, AFolderSwappedForALinkLeadsNowhere)
{
    const std::string cases[] = {"Music", "Music/Rock"};
    for (const std::string& swapped : cases) {
        SCOPED_TRACE(swapped);
        root.makeFolder("Music/Rock");
        root.writeFile("Music/Rock/a.mp3", 3);
        elsewhere.makeFolder("Rock");
        elsewhere.writeFile("a.mp3", 3);
        elsewhere.writeFile("Rock/a.mp3", 3);
        const std::string target = swapped == "Music" ? elsewhere.path() : elsewhere / "Rock";
        ASSERT_EQ(::rename((root / swapped).c_str(), (root / swapped + ".old").c_str()), 0);
        ASSERT_EQ(::symlink(target.c_str(), (root / swapped).c_str()), 0);

        EXPECT_FALSE(actions.deleteFile(at("Music/Rock/a.mp3")));
        EXPECT_EQ(actions.attributes(at("Music/Rock/a.mp3")), std::nullopt); // so: the general text
        EXPECT_FALSE(Opens(at("Music/Rock/a.mp3")));
        EXPECT_TRUE(Exists(elsewhere / "a.mp3"));
        EXPECT_TRUE(Exists(elsewhere / "Rock/a.mp3"));
        EXPECT_TRUE(Exists(root / swapped + ".old"));

        std::filesystem::remove_all(root / "Music"); // the link itself, not its target
        std::filesystem::remove_all(root / "Music.old");
    }
}

TEST_F(PosixFileActionsTest, PathsThatCannotNameAFileLeadNowhere)
{
    root.makeFolder("Music");
    root.writeFile("Music/a.mp3", 3);
    for (const char* below : {"", "Music/", "Music//a.mp3", "/Music/a.mp3", "Music/a.mp3/"}) {
        EXPECT_FALSE(actions.deleteFile(at(below))) << below;
        EXPECT_FALSE(Opens(at(below))) << below;
    }
    EXPECT_TRUE(Exists(root / "Music/a.mp3"));
}

// Twenty folders of 250 characters: far beyond PATH_MAX as one path.
TEST_F(PosixFileActionsTest, ReachesFilesBeyondTheLongestPathTheSystemTakes)
{
    const std::string folder(250, 'f');
    std::string below;
    int fd = ::open(root.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; level < 20; ++level) {
        ASSERT_EQ(::mkdirat(fd, folder.c_str(), 0755), 0);
        const int next = ::openat(fd, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = next;
        below += folder + "/";
    }
    ::close(::openat(fd, "deep.mp3", O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
    ASSERT_GT((root / below).size(), 5000u);

    EXPECT_TRUE(Opens(at(below + "deep.mp3")));
    EXPECT_EQ(actions.attributes(at(below + "deep.mp3")), 0u);
    EXPECT_TRUE(actions.deleteFile(at(below + "deep.mp3")));
    struct stat st {};
    EXPECT_NE(::fstatat(fd, "deep.mp3", &st, AT_SYMLINK_NOFOLLOW), 0);
    ::close(fd);
    ASSERT_EQ(::system(("rm -rf '" + root / folder + "'").c_str()), 0);
}

TEST_F(PosixFileActionsTest, OpensOnlyRegularFilesAndNeverBlocks)
{
    root.writeFile("song.mp3", 3);
    ASSERT_EQ(::mkfifo((root / "pipe.mp3").c_str(), 0644),
              0); // opening it for reading would wait for a writer
    ASSERT_EQ(::symlink("song.mp3", (root / "link.mp3").c_str()), 0);
    root.makeFolder("folder.mp3");

    const UniqueFd song(PosixFileOpener().openForReading(at("song.mp3")));
    ASSERT_TRUE(song);
    char bytes[4] = {};
    EXPECT_EQ(::read(song.get(), bytes, sizeof bytes), 3);
    for (const char* other : {"pipe.mp3", "link.mp3", "folder.mp3", "absent.mp3"}) {
        EXPECT_FALSE(Opens(at(other))) << other;
    }
}

// A mount made on the way after the scan, and the drive's own file system
// unmounted with another one in its place: nothing is deleted on either.
TEST_F(PosixFileActionsTest, NeverCrossesIntoAnotherMountNorTakesAnotherForTheDrive)
{
    root.makeFolder("Music");
    root.writeFile("Music/a.mp3", 3);
    root.makeFolder("Mounted");
    elsewhere.makeFolder("Music");
    elsewhere.writeFile("Music/a.mp3", 3);
    elsewhere.writeFile("a.mp3", 3);

    const int result = InMountNamespace([&] {
        // Music now shows the other folder through a bind mount (same device, another mount).
        if (::mount(elsewhere.path().c_str(), (root / "Music").c_str(), nullptr, MS_BIND, nullptr) != 0) {
            return 77;
        }
        const bool crossed = actions.deleteFile(at("Music/a.mp3")) || Opens(at("Music/a.mp3"));
        // A drive listed while a file system was mounted, then unmounted and replaced.
        if (::mount("none", (root / "Mounted").c_str(), "tmpfs", 0, nullptr) != 0) {
            return 77;
        }
        const platform::DriveEntry mounted = DriveOnFolder('d', root / "Mounted").value();
        if (::umount((root / "Mounted").c_str()) != 0 ||
            ::mount(elsewhere.path().c_str(), (root / "Mounted").c_str(), nullptr, MS_BIND, nullptr) != 0) {
            return 2;
        }
        const bool swapped = actions.deleteFile({mounted, "a.mp3"}) || Opens({mounted, "a.mp3"});
        return crossed || swapped || !Exists(elsewhere / "Music/a.mp3") || !Exists(elsewhere / "a.mp3") ? 1
                                                                                                        : 0;
    });
    if (result == 77) {
        GTEST_SKIP() << "this process may not make mount namespaces";
    }
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(Exists(root / "Music/a.mp3"));
}

} // namespace
} // namespace tunelode::posix
