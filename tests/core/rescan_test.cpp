/*
 * These tests cover scanning the current drive from the context menu and scanning from the drive
 * dialog. They check which files are listed, their size texts, and the count and total in the
 * window title. They also check what a delete, a second scan start, a cancel, or a drive that
 * cannot be opened or has changed does to a scan. The menu helper picks an item with a right
 * press. h.pump.at runs its code partway through a walk, after the given number of rows.
 */
#include "scan/app_title.h"
#include "tests/fakes/app_harness.h"

#include <gtest/gtest.h>

#include <set>

namespace tunelode {
namespace {

using fakes::AppHarness;
using fakes::FakeWindow;

class Rescan : public ::testing::Test {
protected:
    void menu(const std::string& item)
    {
        h.windows.whenMenu(item);
        h.listView().press(platform::MouseButton::Right);
    }
    std::string countAndTotal()
    {
        const std::string& t = h.mainWindow().title_;
        // This keeps the part of the title after "- [", so only the count, the total and the hint
        // are compared.
        return t.substr(t.find("- [") + 3);
    }
    AppHarness h;
};

TEST_F(Rescan, WalksTheCurrentDriveForMp3WithTwoDecimals)
{
    h.addFile("Music/a.mp3", 3670016);
    h.addFile("Music/b.wav", 1000);
    h.fileSystem.addFile("d:", "x.wav", 1048576);
    h.windows.whenModal("ScanDrive", [](FakeWindow& dialog) {
        // The first scan comes from the dialog and lists *.wav on d:. A whole size shows as "1
        // Mb", without decimals.
        dialog.driveList("Drives").current_ = 1; // d:
        dialog.comboBox("Pattern").setText("*.wav");
        dialog.button("cmdScan").click();
    });
    h.main->start();
    EXPECT_EQ(h.column(0), std::vector<std::string>{"x.wav"});
    EXPECT_EQ(h.column(2), std::vector<std::string>{"1 Mb"});

    // The menu's scan walks c: for *.mp3 whatever the dialog chose. 3670016 bytes is 3.5 ×
    // 1048576: the list shows "3.50 Mb" and the title shows "3.5 Mb".
    menu("mnuScan");
    EXPECT_EQ(h.column(0), std::vector<std::string>{"a.mp3"});
    EXPECT_EQ(h.column(2), std::vector<std::string>{"3.50 Mb"});
    EXPECT_EQ(h.list().keyText(0), "k0");
    EXPECT_EQ(countAndTotal(), "1 files found - Consuming: 3.5 Mb] - Right click for menu!");
    // During the walk the cursor log records one true and then one false.
    EXPECT_EQ(h.mainWindow().cursorLog_, (std::vector<bool>{true, false}));

    // The second scan finds the same file, so a running total would have reached 7 Mb and changed
    // the title.
    const std::string title = h.mainWindow().title_;
    menu("mnuScan");
    EXPECT_EQ(h.mainWindow().title_, title); // the second total does not include the first
}

TEST_F(Rescan, TitleKeepsTheLastScanUntilTheWalkEnds)
{
    h.addFile("a.mp3", 1048576);
    h.addFile("b.mp3", 1048576);
    h.start();
    const std::string before = h.mainWindow().title_;
    std::string during;
    // This reads the title after the first row of the rescan. It must still be the old one.
    h.pump.at(1, [&] { during = h.mainWindow().title_; });
    menu("mnuScan");
    EXPECT_EQ(during, before);
    // 2 × 1048576 bytes gives "2 Mb".
    EXPECT_EQ(countAndTotal(), "2 files found - Consuming: 2 Mb] - Right click for menu!");
}

TEST_F(Rescan, NothingFoundLeavesAnEmptyListAndNoMenu)
{
    h.addFile("a.mp3", 1000);
    h.start();
    // a.mp3 is no longer listed and b.wav does not match *.mp3, so the rescan finds nothing, and a
    // right press on the empty list opens no menu.
    h.files.files_.clear();
    h.fileSystem.failLength("c:", "a.mp3"); // not listed any more
    h.addFile("b.wav", 1000);
    menu("mnuScan");
    EXPECT_EQ(h.list().rowCount(), 0u);
    EXPECT_EQ(countAndTotal(), "0 files found - Consuming: 0 Mb] - Right click for menu!");
    const int openings = h.mainWindow().menuOpenings_;
    h.listView().press(platform::MouseButton::Right);
    EXPECT_EQ(h.mainWindow().menuOpenings_, openings);
}

TEST_F(Rescan, NewSelectionHidesTheWindowAndTheDialogBringsItBack)
{
    h.addFile("a.mp3", 1000);
    h.addFile("b.wav", 1000);
    h.start();
    bool checked = false;
    h.windows.whenModal("ScanDrive", [&](FakeWindow& dialog) {
        // While the dialog is open, newPattern reads "1" and the main window is hidden and empty.
        EXPECT_EQ(h.settings.newPattern(), "1");
        EXPECT_FALSE(h.mainWindow().visible_);
        EXPECT_EQ(h.list().rowCount(), 0u);
        EXPECT_EQ(dialog.comboBox("Pattern").text(), "*.mp3"); // a fresh dialog
        dialog.comboBox("Pattern").setText("*.wav");
        dialog.button("cmdScan").click();
        EXPECT_TRUE(h.mainWindow().visible_);
        checked = true;
    });
    menu("mnuSelect");
    ASSERT_TRUE(checked);
    EXPECT_EQ(h.column(0), std::vector<std::string>{"b.wav"});

    // Exit ends the program through the harness's ProgramEnded exception, and newPattern is still
    // "1".
    EXPECT_THROW(menu("mnuExit"), fakes::ProgramEnded);
    EXPECT_EQ(h.settings.newPattern(), "1");
}

TEST_F(Rescan, NewSelectionLeftWithCancelShowsTheEmptyWindow)
{
    h.addFile("a.mp3", 1048576);
    h.start();
    const std::string title = h.mainWindow().title_;
    h.windows.whenModal("ScanDrive", [](FakeWindow& dialog) { dialog.requestClose(); });
    menu("mnuSelect");
    EXPECT_TRUE(h.mainWindow().visible_);
    EXPECT_EQ(h.list().rowCount(), 0u);
    EXPECT_EQ(h.mainWindow().title_, title);
    // Closing the main window also ends the program. After this cancel, newPattern reads "0".
    EXPECT_THROW(h.mainWindow().requestClose(), fakes::ProgramEnded);
    EXPECT_EQ(h.settings.newPattern(), "0");
}

TEST_F(Rescan, DeleteDuringAScanKeepsKeysUnique)
{
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3", "d.mp3"})
        h.addFile(name, 1000);
    h.start();
    h.pump.at(2, [&] { // after the second row of the rescan
        h.list().select(0);
        // This answers yes to the delete confirmation in advance.
        h.messages.answers_.push_back(true);
        h.listView().key(platform::KeyCode::Delete);
        h.uiThread.waitAndRun(); // the file has gone: its row goes
    });
    menu("mnuScan");
    EXPECT_EQ(h.column(0), (std::vector<std::string>{"b.mp3", "c.mp3", "d.mp3"}));
    std::set<std::string> keys;
    for (std::size_t i = 0; i < h.list().rowCount(); ++i)
        keys.insert(h.list().keyText(i));
    // The three rows left must carry three distinct keys.
    EXPECT_EQ(keys.size(), 3u);
}

TEST_F(Rescan, ASecondScanStartDuringAScanIsIgnored)
{
    for (const char* name : {"a.mp3", "b.mp3"})
        h.addFile(name, 1000);
    h.start();
    // A menu scan started during a scan is ignored, so a.mp3 and b.mp3 each appear once.
    h.pump.at(1, [&] { menu("mnuScan"); });
    menu("mnuScan");
    EXPECT_EQ(h.column(0), (std::vector<std::string>{"a.mp3", "b.mp3"}));

    // Picking mnuSelect during a scan is also ignored. The window stays visible, and the only
    // ScanDrive dialog is the one from the start.
    h.pump.at(1, [&] { menu("mnuSelect"); });
    menu("mnuScan");
    EXPECT_TRUE(h.mainWindow().visible_);
    EXPECT_EQ(h.windows.created("ScanDrive"), 1);
}

TEST_F(Rescan, CancelDuringTheDialogScanKeepsTheRowsListedSoFar)
{
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
        h.addFile(name, 1048576);
    h.windows.whenModal("ScanDrive", [&](FakeWindow& dialog) {
        // A Scan click during the dialog's own scan is ignored. A Cancel after the second row
        // stops the walk and keeps a.mp3 and b.mp3 with their 2 Mb total.
        h.pump.at(1, [&] { dialog.button("cmdScan").click(); }); // ignored
        h.pump.at(2, [&] { dialog.button("cmdCancel").click(); });
        dialog.button("cmdScan").click();
    });
    h.main->start();
    EXPECT_EQ(h.column(0), (std::vector<std::string>{"a.mp3", "b.mp3"}));
    EXPECT_EQ(countAndTotal(), "2 files found - Consuming: 2 Mb] - Right click for menu!");
    EXPECT_EQ(h.windows.find("ScanDrive"), nullptr);
    EXPECT_TRUE(h.mainWindow().visible_);
}

TEST(ScanDialog, ADriveThatCannotBeOpenedOrReadIsReportedAndTheDialogStays)
{
    for (const bool opens : {false, true}) {
        SCOPED_TRACE(opens ? "its root opens, its listing fails" : "its root cannot be opened");
        AppHarness h;
        h.addFile("a.mp3", 1);
        if (opens)
            h.fileSystem.failReadAfter("c:", "", 0);
        else
            h.fileSystem.failOpen("c:", "");
        bool stayed = false;
        h.windows.whenModal("ScanDrive", [&](FakeWindow& dialog) {
            dialog.button("cmdScan").click();
            // After the failed scan the dialog must be neither closed nor busy, so the user can
            // pick again.
            stayed = !dialog.closed_ && !dialog.busy_;
            dialog.button("cmdCancel").click();
        });
        h.main->start();
        EXPECT_TRUE(stayed);
        ASSERT_EQ(h.messages.shown_.size(), 1u);
        EXPECT_EQ(h.messages.shown_[0].title, "Error!");
        EXPECT_EQ(h.messages.shown_[0].prompt, "An error occurred while trying to scan the drive C:\\");
        // Nothing was listed, so the title stays the plain application title.
        EXPECT_EQ(h.mainWindow().title_, scan::AppTitle);
        EXPECT_EQ(h.list().rowCount(), 0u);
    }
}

// While the dialog is open the letter c: comes to stand for another mount
// (d:'s root here). Scan! walks the mount listed when the dialog opened, or,
// when that one is gone, reports the drive; it never walks the newcomer.
TEST(ScanDialog, WalksTheMountListedWhenItOpenedOrReportsItGone)
{
    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone ? "gone" : "still there");
        AppHarness h;
        h.addFile("listed.mp3", 1);
        h.fileSystem.addFile("d:", "newcomer.mp3", 1);
        h.windows.whenModal("ScanDrive", [&](FakeWindow& dialog) {
            // While the dialog is open, the first drive entry is pointed at d:'s root.
            h.drives.entries_[0].root = "d:/";
            if (gone)
                h.fileSystem.failOpen("c:", "");
            dialog.button("cmdScan").click();
            // When the scan fails the dialog stays open, so it is cancelled here so that start can
            // return.
            if (!dialog.closed_)
                dialog.button("cmdCancel").click();
        });
        h.main->start();
        if (gone) {
            EXPECT_EQ(h.list().rowCount(), 0u);
            ASSERT_EQ(h.messages.shown_.size(), 1u);
            EXPECT_EQ(h.messages.shown_[0].prompt, "An error occurred while trying to scan the drive C:\\");
        } else {
            EXPECT_EQ(h.column(0), std::vector<std::string>{"listed.mp3"});
            EXPECT_TRUE(h.messages.shown_.empty());
        }
    }
}

} // namespace
} // namespace tunelode
