// The program's own flows on the Win32 realisation, driven as a user would:
// the test answers the scan dialog, menus and message boxes from inside
// their modal loops and checks what the windows show and what the files are.
#include "app/main_window.h"
#include "platform/win32/win32_services.h"
#include "platform/win32/win32_window.h"
#include "tests/win32/fixture_drive.h"
#include "tests/win32/gui_pilot.h"
#include "tests/win32/window_probe.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <mmsystem.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <tuple>

namespace tunelode::win32 {
namespace {

using namespace test;
using Row = std::tuple<std::wstring, std::wstring, std::wstring>;

// Sizes in the fixture are whole or half multiples of this, so the title's sum comes out exact:
// the four *.mp3 rows expected below are 3 + 1 + 2 + 1 = 7 MiB.
constexpr std::uint64_t kMiB = 1024 * 1024;
const std::wstring kAppTitle = L"Tunelode v1.0 - by the Tunelode developers";

// The megabytes figure is passed as text so that fractions can be checked as shown; for example
// SummaryTitle(1, L"0.5") is the title after a scan finds only the half-MiB tune.wav.
std::wstring SummaryTitle(int files, const std::wstring& megabytes)
{
    return kAppTitle + L"   - [" + std::to_wstring(files) + L" files found - Consuming: " + megabytes +
           L" Mb] - Right click for menu!";
}

// Reads the NewPattern setting the program keeps under the current user; any failure, whether the
// key or value is absent, not a string, or too long for the 16 characters, gives "(none)".
std::wstring StoredNewPattern()
{
    wchar_t value[16] = {};
    DWORD bytes = sizeof value;
    if (::RegGetValueW(HKEY_CURRENT_USER, L"Software\\Tunelode\\Settings", L"NewPattern", RRF_RT_REG_SZ,
                       nullptr, value, &bytes) != ERROR_SUCCESS)
        return L"(none)";
    return value;
}

// The media devices this process has open; the players open theirs on
// threads of their own.
int OpenMediaDevices()
{
    // The counts are written as text into this buffer of 16 characters.
    wchar_t count[16] = {};
    // A nonzero result is an MCI error; -1 then never equals the 0 the tests wait for, so such a
    // wait runs out instead of passing.
    if (::mciSendStringW(L"sysinfo all quantity open", count, 16, nullptr) != 0)
        return -1;
    return std::wcstol(count, nullptr, 10);
}

// Each test starts on the same tree on T: with no stored settings, and ends with the program
// destroyed and the drive emptied.
class ProgramOnDriveT : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Removes what an earlier test left on the drive, so the scans below see only these files.
        EmptyFolder(kProgramDrive);
        MakeFolders(L"T:\\Music\\Rock");
        MakeFolders(L"T:\\Music\\Jazz");
        MakeFile(L"T:\\Music\\Rock\\anthem.mp3", 3 * kMiB);
        MakeFile(L"T:\\Music\\Rock\\ballad.mp3", 1 * kMiB);
        // The upper-case extension is among the rows a *.mp3 scan is expected to show.
        MakeFile(L"T:\\Music\\Jazz\\Blue.MP3", 2 * kMiB);
        // Half a MiB, so that a *.wav scan gives a fractional total.
        MakeFile(L"T:\\Music\\Jazz\\tune.wav", kMiB / 2);
        // Neither this file nor notes.txt is among the rows a *.mp3 scan is expected to show.
        MakeFile(L"T:\\Music\\.hidden.mp3", kMiB);
        MakeFile(L"T:\\top.mp3", 1 * kMiB);
        MakeFile(L"T:\\notes.txt", 5);
        ::SetCurrentDirectoryW(kProgramDrive); // the rescan's drive
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Tunelode");
    }

    void TearDown() override
    {
        // The program and its windows are destroyed before the files it listed are removed.
        program_.reset();
        EmptyFolder(kProgramDrive);
    }

    // The start-up: the scan dialog answered with drive T: and the pattern.
    void startAndScan(const std::wstring& pattern)
    {
        // Queued before start(), since start() only returns once the dialog has been answered from
        // inside its modal loop.
        pilot_.then(ScanFromDialog(L"t:", pattern));
        program_ = std::make_unique<app::Main>(win32_.services());
        program_->start();
        ASSERT_TRUE(pilot_.done());
        // The rows reach the list control in batches, so start() returning does not mean they are
        // all shown.
        ASSERT_TRUE(waitForRows());
    }

    // Until the list control holds every row of the list (it takes appended
    // rows in batches).
    bool waitForRows()
    {
        // Compares the list control's row count with the program's list model; false if they have
        // not matched by the time WaitUntil gives up.
        return WaitUntil([this] { return std::size_t(RowCount(listView())) == program_->list().rowCount(); });
    }

    // Opens the context menu on a row and chooses an item; `answers` then
    // answer what the command opens, in order.
    void runMenuItem(int row, const std::wstring& caption, std::vector<Pilot::Step> answers = {},
                     std::vector<std::wstring>* items = nullptr)
    {
        // The menu choice is queued first because the menu opens before anything its command
        // shows; `items` receives every caption of the menu.
        pilot_.then(ChooseMenuItem(caption, items));
        for (Pilot::Step& answer : answers)
            pilot_.then(std::move(answer));
        RightPressOnRow(listView(), row);
        ASSERT_TRUE(WaitUntil([this] { return pilot_.done(); }));
    }

    // A click on the header, and the messages handled until its order shows.
    void sortBy(int column)
    {
        ClickHeader(listView(), column);
        // The model's sortPending turning false marks the order as applied to the control.
        ASSERT_TRUE(WaitUntil([this] { return !program_->list().sortPending(); }));
    }

    // The reference cast throws std::bad_cast if the program's window is not the Win32 one.
    HWND mainWindow() { return dynamic_cast<Win32Window&>(program_->window()).handle(); }
    HWND listView() { return ListViewChild(mainWindow()); }

    std::multiset<Row> shownRows()
    {
        // A multiset compares the rows regardless of the order the scan produced them in.
        std::multiset<Row> rows;
        for (int i = 0; i < RowCount(listView()); ++i)
            rows.insert({Cell(listView(), i, 0), Cell(listView(), i, 1), Cell(listView(), i, 2)});
        return rows;
    }

    int rowNamed(const std::wstring& name)
    {
        const std::vector<std::wstring> names = Column(listView(), 0);
        // Gives names.size(), one past the last row, when no row has that name.
        return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    }

    Win32Services win32_;
    Pilot pilot_;
    std::unique_ptr<app::Main> program_;
};

TEST_F(ProgramOnDriveT, StartUpScansTheChosenDriveIntoTheMaximisedMainWindow)
{
    startAndScan(L"*.mp3");

    EXPECT_EQ(StoredNewPattern(), L"0");
    EXPECT_TRUE(::IsWindowVisible(mainWindow()));
    EXPECT_TRUE(::IsZoomed(mainWindow()));
    EXPECT_TRUE(::SendMessageW(mainWindow(), WM_GETICON, ICON_BIG, 0));
    // Four files of 3, 1, 2 and 1 MiB.
    EXPECT_EQ(TextOf(mainWindow()), SummaryTitle(4, L"7"));
    const std::multiset<Row> expected{{L"anthem.mp3", L"T:\\Music\\Rock", L"3 Mb"},
                                      {L"ballad.mp3", L"T:\\Music\\Rock", L"1 Mb"},
                                      {L"Blue.MP3", L"T:\\Music\\Jazz", L"2 Mb"},
                                      {L"top.mp3", L"T:", L"1 Mb"}};
    EXPECT_EQ(shownRows(), expected);

    RECT list{}, inner{};
    ::GetWindowRect(listView(), &list);
    ::GetClientRect(mainWindow(), &inner);
    // The client rectangle's left and top are 0, so its right and bottom are the width and height
    // to compare.
    EXPECT_EQ(list.right - list.left, inner.right); // the list fills the window
    EXPECT_EQ(list.bottom - list.top, inner.bottom);
}

// Enter typed on the keyboard presses the focused push button, else the
// window's default button, in every window (none of them is a dialog-class window).
TEST_F(ProgramOnDriveT, EnterInTheScanDialogPressesTheFocusedButtonElseScan)
{
    struct Case {
        // With null, the button pressed depends only on where the dialog puts the focus when it
        // opens.
        const wchar_t* focus; // a button's text; null for the focus the dialog opens with (Pattern)
        int rows;
        bool scanned;
    };
    // Enter with the focus on Pattern or on Scan! scans the four files; on Cancel, nothing is
    // scanned and the title has no summary.
    const Case cases[] = {{nullptr, 4, true}, {L"Scan!", 4, true}, {L"Cancel", 0, false}};
    for (const Case& c : cases) {
        bool patternFocused = false;
        // The drive is chosen first so that a scan, when Enter starts one, covers T:.
        pilot_.then(WhenShown(L"Scan harddrive for MP3 files", [&](HWND dialog) {
            ::SendMessageW(ComboBoxChild(dialog, CBS_DROPDOWNLIST), CB_SELECTSTRING, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>(L"t:"));
            // The focus sits in the combo box's edit control, so its parent is what is compared.
            patternFocused = ::GetParent(::GetFocus()) == ComboBoxChild(dialog, CBS_DROPDOWN);
            if (c.focus)
                ::SetFocus(ChildWithText(dialog, c.focus));
            TypeKey(VK_RETURN);
        }));
        program_ = std::make_unique<app::Main>(win32_.services());
        program_->start();
        EXPECT_TRUE(WaitUntil([this] { return pilot_.done(); }));
        EXPECT_TRUE(waitForRows());
        EXPECT_TRUE(patternFocused);
        const std::wstring focus = c.focus ? c.focus : L"(Pattern)";
        EXPECT_EQ(RowCount(listView()), c.rows) << focus;
        EXPECT_EQ(TextOf(mainWindow()), c.scanned ? SummaryTitle(4, L"7") : kAppTitle) << focus;
        // Each case starts a fresh program; the pilot is reused and is empty again once done.
        program_.reset();
    }
}

TEST_F(ProgramOnDriveT, EnterOnTheAboutBoxOkClosesIt)
{
    startAndScan(L"*.mp3");
    bool okFocused = false;
    const auto answer = WhenShown(L"About Tunelode...", [&](HWND about) {
        // Checked before the key is typed, since Enter goes to the focused button.
        okFocused = ::GetFocus() == ChildWithText(about, L"OK");
        TypeKey(VK_RETURN);
    });
    runMenuItem(0, L"About Tunelode...", {answer});
    EXPECT_TRUE(pilot_.done());
    EXPECT_TRUE(okFocused);
    EXPECT_FALSE(FindShown(L"TunelodeWindow", L"About Tunelode..."));
}

TEST_F(ProgramOnDriveT, EnterInThePlayerStopsItOrReplaysWithReplayFocused)
{
    startAndScan(L"*.mp3");
    runMenuItem(rowNamed(L"top.mp3"), L"Play file");
    HWND player = FindShown(L"TunelodeWindow", L"Play Mp3 file[T:\\top.mp3]");
    ASSERT_TRUE(player);
    ::SetForegroundWindow(player);
    ::SetFocus(ChildWithText(player, L"Replay"));
    PostKeyToFocus(VK_RETURN);
    // The posted key is only handled here; without this, the visibility check would run before
    // Replay was pressed.
    HandleWaitingMessages();
    EXPECT_TRUE(::IsWindowVisible(player)); // Replay, not Stop

    ::SetFocus(ChildWithText(player, L"Stop"));
    PostKeyToFocus(VK_RETURN);
    // Stop closes the window, which is therefore awaited rather than checked at once.
    EXPECT_TRUE(WaitUntil([player] { return !::IsWindow(player); }));
}

TEST_F(ProgramOnDriveT, HeaderClicksSortAscendingFirstThenDescending)
{
    startAndScan(L"*.mp3");

    sortBy(0);
    // "ballad" before "Blue" and "anthem" first show a comparison that ignores case; an ordinal
    // one would put "Blue" first.
    const std::vector<std::wstring> ascending{L"anthem.mp3", L"ballad.mp3", L"Blue.MP3", L"top.mp3"};
    EXPECT_EQ(Column(listView(), 0), ascending);
    sortBy(0);
    // A second click on the same header reverses the order.
    EXPECT_EQ(Column(listView(), 0), std::vector<std::wstring>(ascending.rbegin(), ascending.rend()));
    sortBy(1);
    // The first click on another column sorts ascending again.
    EXPECT_EQ(Column(listView(), 1),
              (std::vector<std::wstring>{L"T:", L"T:\\Music\\Jazz", L"T:\\Music\\Rock", L"T:\\Music\\Rock"}));
}

TEST_F(ProgramOnDriveT, RightPressSelectsTheRowAndOpensTheContextMenu)
{
    startAndScan(L"*.mp3");
    sortBy(0);

    std::vector<std::wstring> items;
    // Choosing Cancel closes the menu without running a command; the "-" among the captions is the
    // separator.
    runMenuItem(2, L"Cancel", {}, &items);

    EXPECT_EQ(items, (std::vector<std::wstring>{L"Delete", L"Play file", L"Scan selected drive",
                                                L"Select new drive or pattern", L"Exit", L"About Tunelode...",
                                                L"-", L"Cancel"}));
    // The right press selected row 2 before the menu opened.
    EXPECT_EQ(SelectedRow(listView()), 2);
    EXPECT_EQ(RowCount(listView()), 4);
    EXPECT_TRUE(pilot_.done());
}

TEST_F(ProgramOnDriveT, TheSecondPressOfADoubleClickIsAPressToo)
{
    startAndScan(L"*.mp3");
    RECT r{};
    // LVIR_LABEL in `left` makes LVM_GETITEMRECT give the label's rectangle of row 1.
    r.left = LVIR_LABEL;
    ::SendMessageW(listView(), LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
    // A point 4 pixels into the label, halfway down the row.
    const LPARAM at = MAKELPARAM(r.left + 4, (r.top + r.bottom) / 2);

    pilot_.then(ChooseMenuItem(L"Cancel"));
    // The double-click message stands in for the second button-down, and the menu must open for it
    // too.
    pilot_.then(ChooseMenuItem(L"Cancel")); // the menu opens again for the second press
    ::SendMessageW(listView(), WM_RBUTTONDOWN, MK_RBUTTON, at);
    ::SendMessageW(listView(), WM_RBUTTONUP, 0, at);
    ::SendMessageW(listView(), WM_RBUTTONDBLCLK, MK_RBUTTON, at);
    ::SendMessageW(listView(), WM_RBUTTONUP, 0, at);
    EXPECT_TRUE(WaitUntil([this] { return pilot_.done(); }));
    EXPECT_EQ(SelectedRow(listView()), 1);
}

TEST_F(ProgramOnDriveT, DeleteAsksFirstAndRemovesTheFileOnlyOnYes)
{
    startAndScan(L"*.mp3");
    sortBy(0);

    MessageBoxSeen no;
    // Answering No leaves both the file and its row in place.
    runMenuItem(rowNamed(L"ballad.mp3"), L"Delete", {AnswerMessageBox(IDNO, no)});
    EXPECT_EQ(no.title, L"Delete file?");
    EXPECT_EQ(no.text, L"Are you sure you want to delete 'ballad.mp3' ?");
    EXPECT_EQ(no.buttons, (std::vector<int>{IDYES, IDNO}));
    // Yes is preselected, so Enter on the box would delete.
    EXPECT_EQ(no.defaultButton, IDYES);
    EXPECT_TRUE(no.warningIcon);
    EXPECT_TRUE(Exists(L"T:\\Music\\Rock\\ballad.mp3"));
    EXPECT_EQ(RowCount(listView()), 4);

    MessageBoxSeen yes; // the Delete key, on the row still selected
    // Queued before the key is sent, as SendMessageW returns only once the modal box has been
    // answered.
    pilot_.then(AnswerMessageBox(IDYES, yes));
    ::SendMessageW(listView(), WM_KEYDOWN, VK_DELETE, 1);
    // The box text names the file of the row selected by the earlier right press.
    EXPECT_EQ(yes.text, L"Are you sure you want to delete 'ballad.mp3' ?");
    // The file is deleted off the window's thread; its row goes once it has gone.
    EXPECT_TRUE(WaitUntil([this] { return RowCount(listView()) == 3; }));
    EXPECT_FALSE(Exists(L"T:\\Music\\Rock\\ballad.mp3"));
    EXPECT_EQ(Column(listView(), 0), (std::vector<std::wstring>{L"anthem.mp3", L"Blue.MP3", L"top.mp3"}));
    // Although a row has gone, the title still counts four files and 7 Mb.
    EXPECT_EQ(TextOf(mainWindow()), SummaryTitle(4, L"7")); // the title keeps the scan's figures
}

TEST_F(ProgramOnDriveT, AFileThatCannotBeDeletedGivesTheErrorBoxAndStays)
{
    startAndScan(L"*.mp3");
    ::SetFileAttributesW(L"T:\\Music\\Rock\\anthem.mp3", FILE_ATTRIBUTE_READONLY);

    MessageBoxSeen confirm, error;
    // The confirmation is answered Yes, then the error box that follows is closed with OK.
    runMenuItem(rowNamed(L"anthem.mp3"), L"Delete",
                {AnswerMessageBox(IDYES, confirm), AnswerMessageBox(IDOK, error)});

    EXPECT_EQ(error.title, L"Error!");
    EXPECT_EQ(error.buttons, std::vector<int>{IDOK});
    EXPECT_TRUE(error.errorIcon);
    // Windows reports a plain read-only file as exactly read-only (1) and gets the
    // write-protection text; Wine always adds the archive bit, so it gets the general one.
    const bool onlyReadOnly = ::GetFileAttributesW(L"T:\\Music\\Rock\\anthem.mp3") == FILE_ATTRIBUTE_READONLY;
    const std::wstring prompt = onlyReadOnly
                                    ? L"A write protection error occured while trying to delete the file "
                                    : L"An error occured while trying to delete the file ";
    EXPECT_EQ(error.text, prompt + L"T:\\Music\\Rock\\anthem.mp3");
    EXPECT_TRUE(Exists(L"T:\\Music\\Rock\\anthem.mp3"));
    EXPECT_EQ(RowCount(listView()), 4);
}

TEST_F(ProgramOnDriveT, ScanSelectedDriveRescansTheCurrentDriveForMp3Files)
{
    // Only tune.wav matches, so the title shows 1 file and 0.5 Mb.
    startAndScan(L"*.wav");
    ASSERT_EQ(Column(listView(), 0), std::vector<std::wstring>{L"tune.wav"});
    EXPECT_EQ(TextOf(mainWindow()), SummaryTitle(1, L"0.5"));

    // The rescan uses the current directory, set to T: in SetUp, and *.mp3 whatever pattern the
    // start-up used.
    runMenuItem(0, L"Scan selected drive");
    EXPECT_TRUE(waitForRows());

    EXPECT_EQ(RowCount(listView()), 4);
    // Rows from this rescan show their size with two decimals, unlike the start-up scan's "3 Mb".
    EXPECT_EQ(Cell(listView(), rowNamed(L"anthem.mp3"), 2), L"3.00 Mb");
    EXPECT_EQ(TextOf(mainWindow()), SummaryTitle(4, L"7"));
}

TEST_F(ProgramOnDriveT, SelectNewDriveOrPatternHidesTheMainWindowAndScansAgain)
{
    startAndScan(L"*.mp3");

    bool hiddenAndEmptied = false;
    std::wstring handOver;
    // Runs while the dialog is open, before the next step answers it, so it sees the state in
    // between.
    const auto observe = WhenShown(L"Scan harddrive for MP3 files", [&](HWND) {
        hiddenAndEmptied = !::IsWindowVisible(mainWindow()) && RowCount(listView()) == 0;
        handOver = StoredNewPattern();
    });
    runMenuItem(0, L"Select new drive or pattern", {observe, ScanFromDialog(L"t:", L"*.wav")});
    EXPECT_TRUE(waitForRows());

    EXPECT_TRUE(hiddenAndEmptied);
    // The setting is "1" while the dialog is open, where after the start-up scan it was "0".
    EXPECT_EQ(handOver, L"1");
    EXPECT_TRUE(::IsWindowVisible(mainWindow()));
    EXPECT_EQ(Column(listView(), 0), std::vector<std::wstring>{L"tune.wav"});
    EXPECT_EQ(TextOf(mainWindow()), SummaryTitle(1, L"0.5"));
}

TEST_F(ProgramOnDriveT, AboutBoxShowsItsTextsAndClosesOnOk)
{
    startAndScan(L"*.mp3");

    bool disabledMain = false;
    std::wstring firstLine;
    RECT line{};
    const auto answer = WhenShown(L"About Tunelode...", [&](HWND about) {
        // The main window is disabled while the about box is open.
        disabledMain = !::IsWindowEnabled(mainWindow()); // modal
        firstLine = TextOf(ChildWithText(about, L"Tunelode v1.0, written by the Tunelode developers."));
        for (HWND child = ::GetWindow(about, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            // Of the children, only the etched horizontal line is measured.
            if ((::GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ETCHEDHORZ)
                ::GetWindowRect(child, &line);
        }
        PostClick(ChildWithText(about, L"OK"));
    });
    runMenuItem(0, L"About Tunelode...", {answer});

    EXPECT_TRUE(disabledMain);
    EXPECT_FALSE(firstLine.empty());
    const HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
    ::ReleaseDC(nullptr, screen);
    // The width, 6360 less 120 in units of 1440 per inch, is scaled to the screen's dpi: 6240 ×
    // 144 / 1440 = 624 pixels at 144 dpi.
    EXPECT_EQ(line.right - line.left, ::MulDiv(6360 - 120, dpi, 1440)); // 416 pixels at 96 dpi
    EXPECT_FALSE(FindShown(L"TunelodeWindow", L"About Tunelode..."));
    EXPECT_TRUE(::IsWindowEnabled(mainWindow()));
}

TEST_F(ProgramOnDriveT, PlayFileOpensThePlayerWithTheFileAndStopClosesIt)
{
    startAndScan(L"*.mp3");

    runMenuItem(rowNamed(L"anthem.mp3"), L"Play file");
    HWND player = FindShown(L"TunelodeWindow", L"Play Mp3 file[T:\\Music\\Rock\\anthem.mp3]");
    ASSERT_TRUE(player);
    EXPECT_TRUE(ChildWithText(player, L"Now playing anthem.mp3"));
    // The main window stays enabled while the player is open.
    EXPECT_TRUE(::IsWindowEnabled(mainWindow())); // modeless
    RECT frame{}, area{};
    ::GetWindowRect(player, &frame);
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    // Comparing the sums of opposite edges tests centring without halving; 2 allows a pixel of
    // rounding on each side.
    EXPECT_LE(std::abs((frame.left + frame.right) - (area.left + area.right)), 2); // the frame is centred
    EXPECT_LE(std::abs((frame.top + frame.bottom) - (area.top + area.bottom)), 2);

    // The user moves the player away and goes back to the list.
    ::SetWindowPos(player, nullptr, frame.left - 100, frame.top + 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ::SetForegroundWindow(mainWindow());
    RECT moved{};
    ::GetWindowRect(player, &moved);
    // A second Play file goes to the open player rather than opening another.
    runMenuItem(rowNamed(L"top.mp3"), L"Play file"); // the open player takes the next file
    EXPECT_TRUE(ChildWithText(player, L"Now playing top.mp3"));
    // The new file shows in the label while the caption keeps the first file's path.
    EXPECT_EQ(TextOf(player), L"Play Mp3 file[T:\\Music\\Rock\\anthem.mp3]");
    RECT after{};
    ::GetWindowRect(player, &after);
    EXPECT_EQ(std::make_pair(after.left, after.top), std::make_pair(moved.left, moved.top)); // not moved back
    EXPECT_NE(::GetForegroundWindow(), player);                                              // nor raised

    PostClick(ChildWithText(player, L"Stop"));
    // The count of open devices reaching 0 shows the player's device closed as well as its window.
    EXPECT_TRUE(WaitUntil([player] { return !::IsWindow(player) && OpenMediaDevices() == 0; }));
}

// A message box is modal to the whole program: while the delete confirmation
// is open, the player is disabled as well as the main window.
TEST_F(ProgramOnDriveT, TheDeleteConfirmationDisablesThePlayerToo)
{
    startAndScan(L"*.mp3");
    runMenuItem(rowNamed(L"top.mp3"), L"Play file");
    HWND player = FindShown(L"TunelodeWindow", L"Play Mp3 file[T:\\top.mp3]");
    ASSERT_TRUE(player);

    bool playerEnabled = true, mainEnabled = true;
    MessageBoxSeen confirm;
    // Returns false while the confirmation box is not yet found; once it is, notes both windows'
    // states and returns true.
    const Pilot::Step noteEnabled = [&] {
        if (!::FindWindowW(L"#32770", L"Delete file?"))
            return false;
        playerEnabled = ::IsWindowEnabled(player);
        mainEnabled = ::IsWindowEnabled(mainWindow());
        return true;
    };
    // The noting step comes before the answer, while the box is still open.
    runMenuItem(rowNamed(L"ballad.mp3"), L"Delete", {noteEnabled, AnswerMessageBox(IDNO, confirm)});
    EXPECT_EQ(confirm.title, L"Delete file?");
    EXPECT_FALSE(playerEnabled);
    EXPECT_FALSE(mainEnabled);
    // After the box is answered, both windows are enabled again.
    EXPECT_TRUE(::IsWindowEnabled(player));
    EXPECT_TRUE(::IsWindowEnabled(mainWindow()));
    PostClick(ChildWithText(player, L"Stop"));
    // Stop closes the window and, on the player's thread, its device.
    EXPECT_TRUE(WaitUntil([player] { return !::IsWindow(player) && OpenMediaDevices() == 0; }));
}

} // namespace
} // namespace tunelode::win32
