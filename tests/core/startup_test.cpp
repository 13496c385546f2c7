/*
 * Drives the whole program through AppHarness fakes, from start-up to shutdown. It checks which
 * value the NewPattern setting holds while the ScanDrive dialog is modal and afterwards, how the
 * main window's title and columns report a scan, and which ways of ending the program write the
 * setting. Each test or loop case builds its own harness, so no state carries over between cases.
 * whenModal callbacks run inside main->start() while the dialog is open, so what they record is
 * compared only after start() returns.
 */
#include "scan/app_title.h"
#include "tests/fakes/app_harness.h"

#include <gtest/gtest.h>

namespace tunelode {
namespace {

using fakes::AppHarness;
using fakes::FakeWindow;

// Every title after a scan ends with this tail; the file count and the megabyte total come just
// before it.
const std::string kTitleTail = " Mb] - Right click for menu!";

TEST(StartUp, StoredValueAndWhoShowsTheMainWindow)
{
    // duringDialog is what the setting reads while the dialog is open, and also what it still
    // holds after start() returns. dialogShowsMain tells whether clicking Scan makes the main
    // window visible before the dialog callback ends.
    struct Case {
        bool stored;
        std::string value;
        std::string duringDialog;
        bool dialogShowsMain;
    };
    // No stored value reads as "0" during the dialog. Only "1" makes the dialog show the main
    // window itself; "abc" is kept as stored but behaves like "0".
    const Case cases[] = {
        {false, "", "0", false},
        {true, "0", "0", false},
        {true, "1", "1", true},
        {true, "abc", "abc", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stored: " + c.value);
        AppHarness h;
        h.addFile("a.mp3", 1048576);
        if (c.stored)
            h.settings.setNewPattern(c.value);
        std::string seen;
        bool mainShownByDialog = false;
        h.windows.whenModal("ScanDrive", [&](FakeWindow& dialog) {
            seen = h.settings.newPattern();
            EXPECT_FALSE(h.mainWindow().visible_);
            dialog.button("cmdScan").click();
            mainShownByDialog = h.mainWindow().visible_;
        });
        h.main->start();

        EXPECT_EQ(seen, c.duringDialog);
        EXPECT_EQ(mainShownByDialog, c.dialogShowsMain);
        EXPECT_EQ(h.settings.newPattern(), c.duringDialog);
        EXPECT_TRUE(h.mainWindow().visible_);
        EXPECT_TRUE(h.mainWindow().maximized_);
        EXPECT_EQ(h.column(0), std::vector<std::string>{"a.mp3"});
    }
}

TEST(StartUp, CancelLeavesAnEmptyMaximisedMainWindow)
{
    AppHarness h;
    h.addFile("a.mp3", 1000);
    h.start(false);
    EXPECT_EQ(h.windows.find("ScanDrive"), nullptr); // the dialog is gone
    EXPECT_EQ(h.list().rowCount(), 0u);
    EXPECT_EQ(h.mainWindow().title_, scan::AppTitle);
    EXPECT_TRUE(h.mainWindow().maximized_);
}

TEST(StartUp, ACurrentFolderOnNoListedDriveOpensTheListOnItsFirstDrive)
{
    AppHarness h;
    // An index that no listed drive has; the dialog still opens with the first entry, drive c: on
    // root /, as its current text.
    h.drives.current_ = 7;
    h.windows.whenModal("ScanDrive", [](FakeWindow& dialog) {
        EXPECT_EQ(dialog.driveList("Drives").currentText(), "c: [/]");
        dialog.requestClose();
    });
    h.main->start();
}

TEST(StartUp, TitleCountsTheFilesAndMegabytesFound)
{
    AppHarness h;
    h.addFile("Music/a.mp3", 4729078);
    h.addFile("Music/b.MP3", 4000000);
    h.addFile("Music/c.wav", 4000000);
    h.start();
    // The .wav file is not counted: (4729078 + 4000000) / 1048576 gives 8.32 Mb, while each row
    // rounds on its own to 4.51 and 3.81.
    EXPECT_EQ(h.mainWindow().title_,
              std::string(scan::AppTitle) + "   - [2 files found - Consuming: 8.32" + kTitleTail);
    EXPECT_EQ(h.column(2), (std::vector<std::string>{"4.51 Mb", "3.81 Mb"}));
    EXPECT_EQ(h.column(1), (std::vector<std::string>{"C:\\Music", "C:\\Music"}));
}

TEST(StartUp, TitleOfAScanThatFindsNothing)
{
    AppHarness h;
    h.addFile("a.wav", 1000);
    h.start();
    EXPECT_EQ(h.mainWindow().title_,
              std::string(scan::AppTitle) + "   - [0 files found - Consuming: 0" + kTitleTail);
}

TEST(StartUp, TitleUsesTheLocaleDecimalSeparator)
{
    AppHarness h;
    h.services.locale.decimalSeparator = ",";
    // Main is rebuilt so that it picks up the comma locale set on the services just before.
    h.main = std::make_unique<app::Main>(h.services);
    h.addFile("a.mp3", 3670016);
    h.start();
    // 3670016 bytes are exactly 3.5 Mb, shown in both the row and the title with the locale's
    // comma.
    EXPECT_EQ(h.column(2), std::vector<std::string>{"3,5 Mb"});
    EXPECT_NE(h.mainWindow().title_.find("Consuming: 3,5 Mb]"), std::string::npos);
}

TEST(Shutdown, ClosingWritesZeroWhateverWasStored)
{
    for (const std::string stored : {"1", "0", "abc"}) {
        AppHarness h;
        h.settings.setNewPattern(stored);
        h.start(false);
        // The program's end throws ProgramEnded here, so the check on the setting still runs
        // afterwards.
        EXPECT_THROW(h.mainWindow().requestClose(), fakes::ProgramEnded);
        EXPECT_EQ(h.settings.newPattern(), "0");
    }
}

TEST(Shutdown, TheSessionEndingRunsTheCloseStep)
{
    // Shown, or still hidden behind the start-up dialog.
    for (const bool shown : {true, false}) {
        AppHarness h;
        h.settings.setNewPattern("1");
        if (shown) {
            h.start(false);
            EXPECT_THROW(h.mainWindow().endSession(), fakes::ProgramEnded);
        } else {
            h.windows.whenModal("ScanDrive", [&](FakeWindow&) { h.mainWindow().endSession(); });
            EXPECT_THROW(h.main->start(), fakes::ProgramEnded);
        }
        EXPECT_EQ(h.settings.newPattern(), "0");
    }
}

TEST(Shutdown, ExitEndsWithoutWritingTheSetting)
{
    AppHarness h;
    h.addFile("a.mp3", 1000);
    h.settings.setNewPattern("1");
    h.start();
    // Counted after start(), so that any write made by Exit would change the count.
    const int writes = h.settings.writes_;
    h.windows.whenMenu("mnuExit");
    // A right click on the list opens the menu, where the fake picks mnuExit.
    EXPECT_THROW(h.listView().press(platform::MouseButton::Right), fakes::ProgramEnded);
    EXPECT_EQ(h.settings.writes_, writes);
    EXPECT_EQ(h.settings.newPattern(), "1");
}

TEST(MainWindow, ListFollowsTheInnerArea)
{
    AppHarness h;
    h.start(false);
    h.mainWindow().resizeTo(20000, 11000);
    EXPECT_EQ(h.listView().width_, 20000);
    EXPECT_EQ(h.listView().height_, 11000);
}

} // namespace
} // namespace tunelode
