// A file system that answers late or never: the walk keeps pumping while it
// waits, a stop returns at once whatever a reader is stuck in, the rows found
// before stay, and a slow folder is waited for, never dropped. Built also
// with the thread sanitizer.
#include "scan/read_ahead.h"
#include "scan/scan_engine.h"

#include "tests/fakes/memory_file_system.h"
#include "tests/fakes/recording_pump.h"
#include "tests/fakes/recording_row_sink.h"
#include "tests/fakes/wait_until.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tunelode::scan {
namespace {

using fakes::MemoryFileSystem;
using Strings = std::vector<std::string>;
using namespace std::chrono_literals;

// Waits until `done` holds, for at most a generous limit; true when it did.
// A walk of drive c: on a file system the test holds, with `readers` reader
// threads; pumps while the walk waits are counted apart from the others.
struct StuckWalk {
    explicit StuckWalk(unsigned readers = 4)
        : engine{sharedFs,          sink, pump, platform::NumberLocale{}, SizeTextStyle::ShortestForm,
                 {readers, readers}}
    {
        pump.separateWaits([] { return scan::ScanEngine::waitingForFolder(); }, [this] { whileWaiting(); });
    }
    ~StuckWalk()
    {
        // Readers still held finish once let go; the file system lives on
        // with them in any case.
        fs.release();
        EXPECT_TRUE(fakes::WaitUntil([this] { return fs.callsUnderWay() == 0; }));
    }
    StuckWalk(const StuckWalk&) = delete;
    StuckWalk& operator=(const StuckWalk&) = delete;

    bool run(const std::string& drive = "c:")
    {
        return engine.RunScan(MemoryFileSystem::driveEntry(drive), [] { return std::string("*.mp3"); });
    }

    std::shared_ptr<MemoryFileSystem> sharedFs = std::make_shared<MemoryFileSystem>();
    MemoryFileSystem& fs = *sharedFs;
    fakes::RecordingRowSink sink;
    fakes::RecordingPump pump;
    std::function<void()> whileWaiting = [] {};
    ScanEngine engine;
};

// Folder A with three songs, B (which the tests hold or slow down) with one,
// then C with one.
void BuildAbc(MemoryFileSystem& fs)
{
    fs.addFile("c:", "root.mp3", 1);
    for (const char* path : {"A/a1.mp3", "A/a2.mp3", "A/a3.mp3", "B/b.mp3", "C/c.mp3"})
        fs.addFile("c:", path, 1'048'576);
    fs.addFile("d:", "d.mp3", 1);
}

TEST(StuckWalk, AStopWhileTheWalkWaitsForAFolderThatNeverAnswersReturnsWithTheRowsBefore)
{
    struct Case {
        const char* name;
        const char* held; // the folder whose open never returns
        Strings rowsBefore;
    };
    const Case cases[] = {
        {"the root", "", {}},
        {"a folder below it", "B", {"root.mp3", "a1.mp3", "a2.mp3", "a3.mp3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StuckWalk walk;
        BuildAbc(walk.fs);
        walk.fs.holdOpen("c:", c.held);
        int waits = 0;
        walk.whileWaiting = [&] {
            // The window answers while the walk waits: stop after a few pumps.
            if (walk.fs.heldCount() == 1 && ++waits == 3)
                walk.engine.requestStop();
        };
        EXPECT_TRUE(walk.run());
        EXPECT_EQ(waits, 3);
        EXPECT_FALSE(walk.engine.running());
        EXPECT_EQ(walk.sink.texts(), c.rowsBefore);
        EXPECT_EQ(walk.fs.heldCount(), 1); // the reader is still stuck; the walk did not wait for it
    }
}

TEST(StuckWalk, AStopWhileAReaderIsStuckFurtherOnReturnsAtOnce)
{
    StuckWalk walk;
    BuildAbc(walk.fs);
    walk.fs.holdOpen("c:", "C");
    // The walk stands at A's first row until a reader is stuck in C.
    walk.pump.onPump([&] {
        if (walk.sink.rowCount() == 2) {
            EXPECT_TRUE(fakes::WaitUntil([&] { return walk.fs.heldCount() == 1; }));
            walk.engine.requestStop();
        }
    });
    EXPECT_TRUE(walk.run());
    EXPECT_EQ(walk.sink.texts(), (Strings{"root.mp3", "a1.mp3"}));
    EXPECT_EQ(walk.fs.heldCount(), 1);
}

TEST(StuckWalk, ARescanWorksWhileAReaderOfAStoppedWalkIsStillStuck)
{
    StuckWalk walk;
    BuildAbc(walk.fs);
    walk.fs.holdOpen("c:", "B");
    walk.whileWaiting = [&] {
        if (walk.fs.heldCount() == 1)
            walk.engine.requestStop();
    };
    EXPECT_TRUE(walk.run());
    walk.whileWaiting = [] {};
    ASSERT_TRUE(walk.run("d:"));
    EXPECT_EQ(walk.sink.texts(), (Strings{"root.mp3", "a1.mp3", "a2.mp3", "a3.mp3", "d.mp3"}));

    // Once the stuck folder answers, its late reader touches nothing.
    walk.fs.release();
    ASSERT_TRUE(fakes::WaitUntil([&] { return walk.fs.callsUnderWay() == 0; }));
    EXPECT_EQ(walk.sink.rowCount(), 5u);
    ASSERT_TRUE(walk.run());
    EXPECT_EQ(walk.sink.rowCount(), 5u + 6u);
    EXPECT_TRUE(fakes::WaitUntil([&] { return walk.fs.openFolderCount() == 0; }));
}

TEST(StuckWalk, ASlowFolderIsWaitedForAndListedInItsPlace)
{
    StuckWalk walk;
    BuildAbc(walk.fs);
    walk.fs.holdOpen("c:", "B");
    walk.whileWaiting = [&] {
        if (walk.fs.heldCount() == 1)
            walk.fs.release(); // answers after the walk has waited
    };
    ASSERT_TRUE(walk.run());
    EXPECT_GT(walk.pump.waits(), 0);
    EXPECT_EQ(walk.sink.texts(), (Strings{"root.mp3", "a1.mp3", "a2.mp3", "a3.mp3", "b.mp3", "c.mp3"}));
    // The pumps after rows and subtrees are those of a walk that never waited.
    EXPECT_EQ(walk.pump.count(), 6 + 4);
}

TEST(StuckWalk, ARootThatOpensButCannotBeReadIsNotWalked)
{
    for (std::size_t failAfter : {0u, 2u}) {
        SCOPED_TRACE(failAfter);
        StuckWalk walk;
        BuildAbc(walk.fs);
        walk.fs.failReadAfter("c:", "", failAfter);
        EXPECT_FALSE(walk.run());
        EXPECT_EQ(walk.sink.rowCount(), 0u);
        EXPECT_EQ(walk.pump.count(), 0);
    }
}

TEST(StuckWalk, ALargeFolderReachesTheWalkInPartsWhileItIsStillRead)
{
    StuckWalk walk(2);
    const std::size_t files = 3 * ReadAhead::kPartFiles;
    for (std::size_t i = 0; i < files; ++i)
        walk.fs.addFile("c:", "Big/" + std::to_string(i) + ".mp3", i);
    walk.fs.addFile("c:", "Big/Sub/last.mp3", 1);
    const std::size_t heldAt = 2 * ReadAhead::kPartFiles + 10;
    walk.fs.holdEntry("c:", "Big", heldAt);
    std::size_t rowsWhileHeld = 0;
    walk.whileWaiting = [&] {
        if (walk.fs.heldCount() == 1) {
            rowsWhileHeld = walk.sink.rowCount();
            walk.fs.release();
        }
    };
    ASSERT_TRUE(walk.run());
    // Whole parts were listed, with a pump after each row, while the reader
    // was still held in the folder: the first surely, the second when the
    // lengths of its files were read by then.
    EXPECT_TRUE(rowsWhileHeld == ReadAhead::kPartFiles || rowsWhileHeld == 2 * ReadAhead::kPartFiles)
        << rowsWhileHeld;
    ASSERT_EQ(walk.sink.rowCount(), files + 1);
    for (std::size_t i = 0; i < files; ++i)
        ASSERT_EQ(walk.sink.rows()[i].text, std::to_string(i) + ".mp3");
    EXPECT_EQ(walk.sink.rows()[files].text, "last.mp3");
}

TEST(StuckWalk, ReadersKeepReadingTheFoldersOfASlowFolderWhateverIsHeldAfterThem)
{
    // A slow folder with 1,000 subfolders, then 400 siblings: while it is
    // opened the readers fill the room ahead with the siblings; its own
    // subfolders, put before them, must still be read by several readers.
    StuckWalk walk(4);
    walk.fs.delayOpens(1ms);
    walk.fs.delayOpen("c:", "slow", 300ms);
    for (int i = 0; i < 1'000; ++i)
        walk.fs.addFile("c:", "slow/" + std::to_string(i) + "/a.mp3", 1);
    for (int i = 0; i < 400; ++i)
        walk.fs.addFile("c:", "sibling " + std::to_string(i) + "/a.mp3", 1);
    int mostBefore = -1;
    walk.pump.onPump([&] {
        if (walk.sink.rowCount() == 1 && mostBefore < 0)
            mostBefore = walk.fs.takeMostOpeningAtOnce(); // from the slow folder's first subfolder on
    });
    ASSERT_TRUE(walk.run());
    EXPECT_EQ(walk.sink.rowCount(), 1'400u);
    EXPECT_GE(mostBefore, 1);
    EXPECT_GE(walk.fs.takeMostOpeningAtOnce(), 3);
}

TEST(StuckWalk, EachRowIsAddedWithItsFilesNumberOnTheVolume)
{
    struct IdSink : fakes::RecordingRowSink {
        std::size_t addRow(std::string text, std::string nativeName, std::uint64_t fileId) override
        {
            ids.push_back(fileId);
            return RecordingRowSink::addRow(std::move(text), std::move(nativeName), fileId);
        }
        std::vector<std::uint64_t> ids;
    } sink;
    const auto fs = std::make_shared<MemoryFileSystem>();
    BuildAbc(*fs); // files numbered in the order made: root.mp3 is 1, a1.mp3 2, ...
    fakes::RecordingPump pump;
    ScanEngine engine{fs, sink, pump, platform::NumberLocale{}, SizeTextStyle::ShortestForm};
    ASSERT_TRUE(engine.RunScan(MemoryFileSystem::driveEntry("c:"), [] { return std::string("*.mp3"); }));
    EXPECT_EQ(sink.ids, (std::vector<std::uint64_t>{1, 2, 3, 4, 5, 6}));
}

} // namespace
} // namespace tunelode::scan
