// Walks far deeper than the open-file limit and than a recursive walk's
// stack would allow: every file is listed.
#include "platform/posix/posix_drive_catalog.h"
#include "platform/posix/posix_file_system.h"
#include "scan/scan_engine.h"

#include "tests/fakes/recording_pump.h"
#include "tests/fakes/recording_row_sink.h"
#include "tests/posix/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace tunelode::posix {
namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::perror(what);
        std::abort();
    }
}

// A chain of folders "d/d/d/..." `depth` deep below `root`, made one level at
// a time relative to the level above (the full path is far longer than
// PATH_MAX). Every `fileEvery`-th level and the deepest hold "f.mp3"; with
// `leaves`, every level also holds a folder "leaf" with "f.mp3" in it, so
// many folders wait for a subfolder at once. Returns the number of mp3s.
int MakeChain(const std::string& root, int depth, int fileEvery, bool leaves)
{
    int files = 0;
    int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Check(fd >= 0, "open root");
    const auto addFile = [&](int dirFd) {
        const int file = ::openat(dirFd, "f.mp3", O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        Check(file >= 0, "make f.mp3");
        ::close(file);
        ++files;
    };
    for (int level = 1; level <= depth; ++level) {
        Check(::mkdirat(fd, "d", 0755) == 0, "mkdir d");
        if (leaves) {
            Check(::mkdirat(fd, "leaf", 0755) == 0, "mkdir leaf");
            const int leaf = ::openat(fd, "leaf", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            addFile(leaf);
            ::close(leaf);
        }
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        Check(next >= 0, "open d");
        ::close(fd);
        fd = next;
        if (level % fileEvery == 0 || level == depth)
            addFile(fd);
    }
    ::close(fd);
    return files;
}

// Removes a chain made by MakeChain level by level from the top: each
// level's "d" moves up before its folder goes, so no path grows long.
void RemoveChain(const std::string& root)
{
    const int top = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (;;) {
        const int level = ::openat(top, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (level < 0)
            break;
        const bool deeper = ::renameat(level, "d", top, "next") == 0;
        ::unlinkat(level, "f.mp3", 0);
        const int leaf = ::openat(level, "leaf", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (leaf >= 0) {
            ::unlinkat(leaf, "f.mp3", 0);
            ::close(leaf);
            ::unlinkat(level, "leaf", AT_REMOVEDIR);
        }
        ::close(level);
        ::unlinkat(top, "d", AT_REMOVEDIR);
        if (!deeper || ::renameat(top, "next", top, "d") != 0)
            break;
    }
    ::close(top);
}

// Walks `root` as drive c: and gives the number of rows.
std::size_t Walk(const std::string& root)
{
    fakes::RecordingRowSink sink;
    fakes::RecordingPump pump;
    scan::ScanEngine engine(std::make_shared<PosixFileSystem>(), sink, pump, {},
                            scan::SizeTextStyle::ShortestForm);
    return engine.RunScan(DriveOnFolder('c', root).value(), [] { return std::string("*.mp3"); })
               ? sink.rowCount()
               : 0;
}

// In a child process: the limit on open files lowered to `limit`, then a
// walk that must list `expected` rows.
void WalkUnderLimit(const std::string& root, rlim_t limit, std::size_t expected)
{
    const rlimit lowered{limit, limit};
    Check(::setrlimit(RLIMIT_NOFILE, &lowered) == 0, "setrlimit");
    const std::size_t rows = Walk(root);
    if (rows != expected)
        std::fprintf(stderr, "listed %zu of %zu files\n", rows, expected);
    std::exit(rows == expected ? 0 : 1);
}

// Memory-backed when the machine has such a folder: making and removing
// thousands of nested folders on a disk takes far longer than walking them.
std::string ChainBase()
{
    const char* memory = "/dev/shm";
    return ::access(memory, W_OK | X_OK) == 0 ? memory : std::filesystem::temp_directory_path().string();
}

class DeepWalkTest : public ::testing::Test {
protected:
    ~DeepWalkTest() override { RemoveChain(root.path()); }
    TempFolder root{ChainBase()};
};

TEST_F(DeepWalkTest, ListsEveryFileOfATwentyThousandDeepChainUnderALowOpenFileLimit)
{
    const int files = MakeChain(root.path(), 20'000, 500, false);
    EXPECT_EXIT(WalkUnderLimit(root.path(), 64, files), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(Walk(root.path()), static_cast<std::size_t>(files)); // and with the usual limit
}

TEST_F(DeepWalkTest, ListsEveryFileWhenMoreFoldersWaitForSubfoldersThanMayStayOpen)
{
    const int files = MakeChain(root.path(), 1'000, 1, true);
    EXPECT_EXIT(WalkUnderLimit(root.path(), 32, files), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace tunelode::posix
