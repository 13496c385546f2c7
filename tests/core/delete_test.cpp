/*
 * Drives the delete command through the whole application on fake services. The fixture puts four
 * files on the fake disk, starts the program and keeps the main window's title. Each test selects
 * a row by its name, queues the answer to the confirmation, arranges for the list's menu to pick
 * mnuDelete, and right-presses the list. The delete then runs away from the window, and its result
 * comes back only when finishDelete runs the queued UI task. The cursor log gets true when a
 * delete starts and false when its result is handled.
 */
#include "tests/fakes/app_harness.h"

#include <gtest/gtest.h>

namespace tunelode {
namespace {

using fakes::AppHarness;

class DeleteCommand : public ::testing::Test {
protected:
    // A read-only file fails with the write-protection message, while one that is read-only and
    // archived gets the plain error message, as the failure cases expect.
    void SetUp() override
    {
        h.addFile("root.mp3", 1000);
        h.addFile("Music/locked.mp3", 1000, platform::FileAttribute::ReadOnly);
        h.addFile("Music/archived.mp3", 1000,
                  platform::FileAttribute::ReadOnly | platform::FileAttribute::Archive);
        h.addFile("Music/song.mp3", 1000);
        h.start();
        title = h.mainWindow().title_;
    }
    // Every row whose text matches is selected in turn, so the last match wins; with no match the
    // selection stays as it was.
    void selectName(const std::string& name)
    {
        for (std::size_t i = 0; i < h.list().rowCount(); ++i)
            if (h.list().row(i).text() == name)
                h.list().select(i);
    }
    // The answer is queued before the press because the confirmation is asked while the press is
    // handled, and whenMenu must be set before the menu opens.
    void deleteViaMenu(bool answer)
    {
        h.messages.answers_.push_back(answer);
        h.windows.whenMenu("mnuDelete");
        h.listView().press(platform::MouseButton::Right);
    }
    // The delete's result, handed back to the window as its event loop would.
    void finishDelete() { ASSERT_TRUE(h.uiThread.waitAndRun()); }
    AppHarness h;
    std::string title;
};

TEST_F(DeleteCommand, YesDeletesTheFileAndRemovesExactlyItsRow)
{
    h.listView().clickHeader(1); // sorted: archived, locked, root, song
    h.finishSorts();
    selectName("root.mp3");
    deleteViaMenu(true);
    finishDelete();
    ASSERT_EQ(h.messages.shown_.size(), 1u);
    EXPECT_EQ(h.messages.shown_[0].prompt, "Are you sure you want to delete 'root.mp3' ?");
    // The fake disk keys its files by lower-case drive and forward slashes, although messages show
    // the path as C:\...
    EXPECT_EQ(h.files.files_.count("c:/root.mp3"), 0u);
    EXPECT_EQ(h.column(0), (std::vector<std::string>{"archived.mp3", "locked.mp3", "song.mp3"}));
    EXPECT_EQ(h.mainWindow().title_, title);
    EXPECT_EQ(h.mainWindow().cursorLog_, (std::vector<bool>{true, false}));
}

TEST_F(DeleteCommand, NoChangesNothing)
{
    selectName("song.mp3");
    deleteViaMenu(false);
    EXPECT_TRUE(h.files.deleteCalls_.empty());
    EXPECT_EQ(h.list().rowCount(), 4u);
    EXPECT_TRUE(h.mainWindow().cursorLog_.empty());
}

TEST_F(DeleteCommand, FailuresNameTheFullPathAndKeepTheRow)
{
    struct Case {
        std::string name;
        std::string message;
    };
    const Case cases[] = {
        {"locked.mp3",
         "A write protection error occured while trying to delete the file C:\\Music\\locked.mp3"},
        {"archived.mp3", "An error occured while trying to delete the file C:\\Music\\archived.mp3"},
        {"root.mp3", "An error occured while trying to delete the file C:\\root.mp3"}, // vanished
    };
    // With root.mp3 gone from the disk, its delete still finds its row, but the file system call
    // fails.
    h.files.files_.erase("c:/root.mp3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.messages.shown_.clear();
        h.mainWindow().cursorLog_.clear();
        selectName(c.name);
        deleteViaMenu(true);
        finishDelete();
        // Two messages: the confirmation first, then the error.
        ASSERT_EQ(h.messages.shown_.size(), 2u);
        EXPECT_EQ(h.messages.shown_[1].title, "Error!");
        EXPECT_EQ(h.messages.shown_[1].prompt, c.message);
        EXPECT_EQ(h.list().rowCount(), 4u);
        EXPECT_EQ(h.mainWindow().cursorLog_.back(), false);
    }
}

TEST_F(DeleteCommand, ADeleteThatWaitsOnTheDiskLeavesTheWindowAnswering)
{
    h.listView().clickHeader(0);
    h.finishSorts();
    h.files.hold();
    selectName("root.mp3");
    // Because the disk is held, waitForDeletes confirms that the call was made, and the row count
    // and cursor log show the state before the result comes back.
    deleteViaMenu(true); // returns while the file system has not answered
    EXPECT_TRUE(h.files.waitForDeletes(1));
    EXPECT_EQ(h.list().rowCount(), 4u);
    EXPECT_EQ(h.mainWindow().cursorLog_, (std::vector<bool>{true}));

    h.listView().clickHeader(0); // the window goes on: the rows move meanwhile
    h.finishSorts();
    // The expected column is the order after the second sort, minus root.mp3, so the test passes
    // only if the returning delete removes root's row wherever it now stands.
    std::vector<std::string> left = h.column(0);
    std::erase(left, "root.mp3");
    h.files.letGo();
    finishDelete();
    EXPECT_EQ(h.column(0), left);
    EXPECT_EQ(h.mainWindow().cursorLog_, (std::vector<bool>{true, false}));
}

TEST_F(DeleteCommand, ADeleteEndingAfterTheListWasFilledAgainRemovesNoNewRow)
{
    h.files.hold();
    selectName("root.mp3");
    deleteViaMenu(true);
    EXPECT_TRUE(h.files.waitForDeletes(1));
    h.main->mnuScan_Click(); // the same files listed again, with the same keys
    const std::vector<std::string> listed = h.column(0);
    h.files.letGo();
    finishDelete();
    EXPECT_EQ(h.files.files_.count("c:/root.mp3"), 0u);
    // The new listing stays whole, even though root.mp3 is gone from the disk.
    EXPECT_EQ(h.column(0), listed);
}

TEST_F(DeleteCommand, NoSelectionDoesNothing)
{
    h.list().select(std::nullopt);
    // The Delete key with no row selected asks nothing and calls no delete.
    h.listView().key(platform::KeyCode::Delete);
    EXPECT_TRUE(h.messages.shown_.empty());
    EXPECT_TRUE(h.files.deleteCalls_.empty());
}

} // namespace
} // namespace tunelode
