#include "platform/posix/posix_file_actions.h"

#include "tests/posix/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace tunelode::posix {
namespace {

bool Exists(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

class PosixFileActionsTest : public ::testing::Test {
protected:
    TempFolder root;
    PosixFileActions actions;
};

TEST_F(PosixFileActionsTest, DeletesExactlyAWritableRegularFile)
{
    root.writeFile("song.mp3", 3);
    root.writeFile("back\\slash.mp3", 3); // a name a display path would misread
    EXPECT_TRUE(actions.deleteFile(root / "back\\slash.mp3"));
    EXPECT_FALSE(Exists(root / "back\\slash.mp3"));
    EXPECT_TRUE(Exists(root / "song.mp3"));
    EXPECT_FALSE(actions.deleteFile(root / "back\\slash.mp3")); // gone now
}

TEST_F(PosixFileActionsTest, RefusesReadOnlyFilesLinksAndFolders)
{
    root.writeFile("locked.mp3", 3);
    ASSERT_EQ(::chmod((root / "locked.mp3").c_str(), 0444), 0);
    root.writeFile("target.mp3", 3);
    ASSERT_EQ(::symlink("target.mp3", (root / "link.mp3").c_str()), 0);
    root.makeFolder("folder.mp3");

    EXPECT_FALSE(actions.deleteFile(root / "locked.mp3")); // refused even for root
    EXPECT_FALSE(actions.deleteFile(root / "link.mp3"));
    EXPECT_FALSE(actions.deleteFile(root / "folder.mp3"));
    for (const char* name : {"locked.mp3", "target.mp3", "link.mp3", "folder.mp3"}) {
        EXPECT_TRUE(Exists(root / name)) << name;
    }
}

TEST_F(PosixFileActionsTest, AttributesMapOwnerWriteAndLeadingDot)
{
    root.writeFile("plain.mp3", 1);
    root.writeFile("locked.mp3", 1);
    root.writeFile(".locked.mp3", 1);
    ASSERT_EQ(::chmod((root / "locked.mp3").c_str(), 0444), 0);
    ASSERT_EQ(::chmod((root / ".locked.mp3").c_str(), 0444), 0);
    root.makeFolder("sub");

    EXPECT_EQ(actions.attributes(root / "plain.mp3"), 0u);
    EXPECT_EQ(actions.attributes(root / "locked.mp3"), 1u); // exactly read-only
    EXPECT_EQ(actions.attributes(root / ".locked.mp3"), 3u);
    EXPECT_EQ(actions.attributes(root / "sub"), 16u);
    EXPECT_EQ(actions.attributes(root / "absent.mp3"), std::nullopt);
}

} // namespace
} // namespace tunelode::posix
