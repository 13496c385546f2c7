/*
 * Checks ScanEngine on an in-memory drive: the pre-order walk, the pump after each row and each
 * finished folder, pattern queries, totals, stops and what the walk passes over. The fixture's
 * sink and pump write into one log, so the order of rows and pumps can be compared as a whole. A
 * second engine feeds the real FileList, to check the keys that the list hands out. Both engines
 * share one fake file system.
 */
#include "scan/scan_engine.h"

#include "list/file_list.h"
#include "tests/fakes/fake_services.h"
#include "tests/fakes/memory_file_system.h"
#include "tests/fakes/queued_ui_thread.h"
#include "tests/fakes/recording_pump.h"
#include "tests/fakes/recording_row_sink.h"
#include "tests/fakes/wait_until.h"
#include "text/folder_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tunelode::scan {
namespace {

using fakes::MemoryFileSystem;
using Strings = std::vector<std::string>;

class ScanEngineTest : public ::testing::Test {
protected:
    ScanEngineTest()
    {
        // Pumps made while the engine waits for a folder are counted apart. The pumps checked
        // below are therefore only those after rows and folders, whatever the timing.
        pump.separateWaits([] { return scan::ScanEngine::waitingForFolder(); });
    }

    bool run(const std::string& drive = "c:")
    {
        return engine.RunScan(MemoryFileSystem::driveEntry(drive), query);
    }

    std::shared_ptr<MemoryFileSystem> sharedFs = std::make_shared<MemoryFileSystem>();
    MemoryFileSystem& fs = *sharedFs;
    Strings log;
    fakes::RecordingRowSink sink{&log};
    fakes::RecordingPump pump{&log};
    std::string pattern = "*.mp3";
    int queries = 0;
    // The engine calls this to get the pattern. Counting the calls shows how often it asks, and
    // tests change the pattern from the pump.
    std::function<std::string()> query = [this] {
        ++queries;
        return pattern;
    };
    // Members are built in declaration order, so the file system, sink and pump must come before
    // the engine that is given them. The same rule puts collator and uiThread before realList, and
    // realList before listEngine.
    ScanEngine engine{sharedFs, sink, pump, platform::NumberLocale{}, SizeTextStyle::ShortestForm};

    // The main window's real list, for what the list itself decides: the keys.
    std::vector<std::string> keysOf(const list::FileList& rows) const
    {
        std::vector<std::string> keys;
        for (std::size_t i = 0; i < rows.rowCount(); ++i)
            keys.push_back(rows.keyText(i));
        return keys;
    }
    fakes::FakeCollator collator;
    fakes::QueuedUiThread uiThread;
    list::FileList realList{collator, uiThread};
    ScanEngine listEngine{sharedFs, realList, pump, platform::NumberLocale{}, SizeTextStyle::ShortestForm};
};

TEST_F(ScanEngineTest, WalksPreOrderAndPumpsAfterEachRowAndEachFolder)
{
    fs.addFile("c:", "a.mp3", 10'000);
    fs.addFolder("c:", "Music");
    fs.addFile("c:", "Music/b.mp3", 1'048'576);
    fs.addFile("c:", "Music/notes.txt", 5);
    fs.addFile("c:", "Music/Rock/c.mp3", 3'670'016);
    fs.addFile("c:", "Talk/d.mp3", 0);

    ASSERT_TRUE(run());

    // A folder's matching files are added, each with its size, its folder and a pump, before its
    // subfolders are walked. A further pump follows each folder once its subtree is done. Folder
    // texts show the drive upper-cased with backslashes, and notes.txt does not match the pattern.
    EXPECT_EQ(log, (Strings{
                       "add a.mp3",
                       "size 0 0.01 Mb",
                       "folder 0 C:",
                       "pump",
                       "add b.mp3",
                       "size 1 1 Mb",
                       "folder 1 C:\\Music",
                       "pump",
                       "add c.mp3",
                       "size 2 3.5 Mb",
                       "folder 2 C:\\Music\\Rock",
                       "pump",
                       "pump", // Rock
                       "pump", // Music
                       "add d.mp3",
                       "size 3 0 Mb",
                       "folder 3 C:\\Talk",
                       "pump",
                       "pump", // Talk
                       "pump", // the root
                   }));
    // The four rows add 0.01 + 1 + 3.5 + 0.
    EXPECT_EQ(engine.RunningTotal(), 4.51f);
    EXPECT_FALSE(engine.running());
    // A stopped walk closes what it held open on a thread of its own.
    EXPECT_TRUE(fakes::WaitUntil([this] { return fs.openFolderCount() == 0; }));
}

TEST_F(ScanEngineTest, RowsOfAFolderShareOneFolderObject)
{
    fs.addFile("c:", "Music/b.mp3", 1);
    fs.addFile("c:", "Music/c.mp3", 1);
    ASSERT_TRUE(run());
    ASSERT_EQ(sink.rowCount(), 2u);
    EXPECT_EQ(sink.rows()[0].folder.get(), sink.rows()[1].folder.get());
    // The folder's native path ends in a separator, so joining it with the native name gives the
    // full path.
    EXPECT_EQ(sink.rows()[0].folder->nativePath() + sink.rows()[0].nativeName, "c:/Music/b.mp3");
}

TEST_F(ScanEngineTest, NothingMatchingGivesNoRowsAndOnePumpPerFolder)
{
    fs.addFile("c:", "a.txt", 100);
    fs.addFile("c:", "Music/Rock/b.wav", 100);
    fs.addFolder("c:", "Talk");
    ASSERT_TRUE(run());
    EXPECT_EQ(sink.rowCount(), 0u);
    EXPECT_EQ(engine.RunningTotal(), 0.0f);
    EXPECT_EQ(pump.count(), 4); // root, Music, Rock, Talk
}

TEST_F(ScanEngineTest, KeysContinueFromTheListAndStayUniqueAfterADelete)
{
    fs.addFile("c:", "a.mp3", 1);
    fs.addFile("c:", "b.mp3", 1);
    fs.addFile("c:", "c.mp3", 1);
    for (int i = 0; i < 3; ++i) {
        realList.addRow("old", "old", 0);
    }
    bool deleted = false;
    pump.onPump([&] {
        if (!deleted) {
            realList.removeAt(0); // a delete command arriving through the pump
            deleted = true;
        }
    });
    ASSERT_TRUE(listEngine.RunScan(MemoryFileSystem::driveEntry("c:"), query));
    // The three old rows took k0 to k2. The first pump removes k0, and the three new rows take k3
    // to k5 rather than reusing k0.
    EXPECT_EQ(keysOf(realList), (Strings{"k1", "k2", "k3", "k4", "k5"}));
}

TEST_F(ScanEngineTest, ListsOnlyVisibleMatchingFilesButWalksEveryFolder)
{
    fs.addFile("c:", "x.mp3/inside.mp3", 1); // a folder named like the pattern
    fs.addFile("c:", ".hidden.mp3", 1, MemoryFileSystem::Visibility::Hidden);
    fs.addFile("c:", ".cache/cached.mp3", 1); // hidden folders are walked
    fs.addOther("c:", "link.mp3");            // links, devices: passed over
    fs.addFile("c:", "shown.MP3", 1);
    ASSERT_TRUE(run());
    // shown.MP3 matches *.mp3 despite its case. x.mp3 is a folder, so it is only walked, not
    // listed.
    EXPECT_EQ(sink.texts(), (Strings{"shown.MP3", "inside.mp3", "cached.mp3"}));
}

TEST_F(ScanEngineTest, PatternEditAppliesFromTheNextFolderListed)
{
    fs.addFile("c:", "a.mp3", 1);
    fs.addFile("c:", "a.wav", 1);
    fs.addFile("c:", "a2.mp3", 1);
    fs.addFile("c:", "Sub/b.mp3", 1);
    fs.addFile("c:", "Sub/b.wav", 1);
    pump.onPump([&] { pattern = "*.wav"; });
    ASSERT_TRUE(run());
    // The root is listed with *.mp3 before the first pump changes the pattern, so a2.mp3 still
    // shows. Sub is listed afterwards, with *.wav.
    EXPECT_EQ(sink.texts(), (Strings{"a.mp3", "a2.mp3", "b.wav"}));
    EXPECT_EQ(queries, 2); // once per folder listed
}

TEST_F(ScanEngineTest, EachRunTotalsOnlyItsOwnFiles)
{
    fs.addFile("c:", "one.mp3", 1'048'576);
    fs.addFile("d:", "two.mp3", 3'670'016);
    ASSERT_TRUE(run("c:"));
    EXPECT_EQ(engine.RunningTotal(), 1.0f);
    ASSERT_TRUE(run("D:"));
    // The total is 3.5, not 4.5, because each run starts its total from zero; resetTotal also
    // clears it between runs.
    EXPECT_EQ(engine.RunningTotal(), 3.5f);
    EXPECT_EQ(text::FolderText(*sink.rows()[1].folder), "D:");
    engine.resetTotal();
    EXPECT_EQ(engine.RunningTotal(), 0.0f);
}

TEST_F(ScanEngineTest, FixedTwoDecimalsStyleWritesTwoDecimals)
{
    ScanEngine rescan{sharedFs, sink, pump, platform::NumberLocale{","}, SizeTextStyle::FixedTwoDecimals};
    fs.addFile("c:", "a.mp3", 3'670'016);
    ASSERT_TRUE(rescan.RunScan(MemoryFileSystem::driveEntry("c:"), query));
    EXPECT_EQ(sink.rows()[0].sizeText, "3,50 Mb");
}

TEST_F(ScanEngineTest, PassesOverWhatCannotBeReadAndGoesOn)
{
    fs.addFile("c:", "Locked/a.mp3", 1);
    fs.failOpen("c:", "Locked");
    fs.addFile("c:", "Broken/b.mp3", 1);
    fs.addFile("c:", "Broken/c.mp3", 1);
    fs.failReadAfter("c:", "Broken", 1);
    fs.addFile("c:", "gone.mp3", 1);
    fs.failLength("c:", "gone.mp3");
    fs.addFile("c:", "z.mp3", 1'048'576);
    ASSERT_TRUE(run());
    // Locked fails to open, Broken fails after one entry and gone.mp3 has no length, so only z.mp3
    // and b.mp3 remain. The single byte of b.mp3 rounds to 0, which leaves the total at 1.
    EXPECT_EQ(sink.texts(), (Strings{"z.mp3", "b.mp3"}));
    EXPECT_EQ(engine.RunningTotal(), 1.0f);
    // Into the real list, the files passed over take no key.
    ASSERT_TRUE(listEngine.RunScan(MemoryFileSystem::driveEntry("c:"), query));
    EXPECT_EQ(keysOf(realList), (Strings{"k0", "k1"}));
}

TEST_F(ScanEngineTest, AnUnopenableDriveAddsNothing)
{
    fs.addFile("c:", "a.mp3", 1);
    fs.failOpen("c:", "");
    // A root that will not open and an unknown drive both make RunScan return false.
    EXPECT_FALSE(run("c:"));
    EXPECT_FALSE(run("q:"));
    EXPECT_EQ(sink.rowCount(), 0u);
    EXPECT_EQ(pump.count(), 0);
    EXPECT_EQ(queries, 2); // once per run, for the root, asked before a reader opens it
}

TEST_F(ScanEngineTest, StopEndsTheWalkAtTheNextPumpAndKeepsTheRows)
{
    for (const char* path : {"a.mp3", "b.mp3", "Sub/c.mp3", "Sub/Deeper/d.mp3"}) {
        fs.addFile("c:", path, 1'048'576);
    }
    bool runningDuringWalk = false;
    pump.onPump([&] {
        runningDuringWalk = engine.running();
        if (sink.rowCount() == 3) {
            engine.requestStop();
        }
    });
    ASSERT_TRUE(run());
    EXPECT_TRUE(runningDuringWalk);
    EXPECT_FALSE(engine.running());
    EXPECT_EQ(sink.texts(), (Strings{"a.mp3", "b.mp3", "c.mp3"}));
    // The third pump, after c.mp3, asks for the stop, and the walk ends there. RunScan still
    // returns true, and the three rows and their total stay.
    EXPECT_EQ(pump.count(), 3);
    EXPECT_EQ(engine.RunningTotal(), 3.0f);
    // A stopped walk closes what it held open on a thread of its own.
    EXPECT_TRUE(fakes::WaitUntil([this] { return fs.openFolderCount() == 0; }));

    pump.onPump(nullptr);
    ASSERT_TRUE(run()); // a stop does not outlive its run
    // Four new rows join the three kept from the stopped run.
    EXPECT_EQ(sink.rowCount(), 7u);
}

TEST_F(ScanEngineTest, NameThatIsNotUtf8ShowsReplacementAndKeepsItsBytes)
{
    fs.addFile("c:", "caf\xe9.mp3", 1);
    ASSERT_TRUE(run());
    ASSERT_EQ(sink.rowCount(), 1u);
    // The shown text replaces the invalid byte with U+FFFD, while nativeName keeps the bytes
    // unchanged.
    EXPECT_EQ(sink.rows()[0].text, "caf\uFFFD.mp3");
    EXPECT_EQ(sink.rows()[0].nativeName, "caf\xe9.mp3");
}

} // namespace
} // namespace tunelode::scan
