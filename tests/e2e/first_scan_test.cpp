/*
 * Runs the real program on Qt's offscreen platform against files on a temporary drive c:, and
 * works the modal scan dialog with real key and mouse events. WhenShown polls from the event loop,
 * so its callback runs inside the modal loop that main->start() opens, and the checks after
 * start() see whatever state the dialog left. The tests cover scanning with Enter, how the pattern
 * box selects and takes typed text, and a large scan that a second Scan! click does not restart
 * and that Cancel stops.
 */
#include "scan/app_title.h"
#include "tests/e2e/desktop_harness.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace tunelode::e2e {
namespace {

// ModalTitled finds the dialog only by this exact window title.
const QString kDialogTitle = QStringLiteral("Scan harddrive for MP3 files");

TEST(FirstScan, EnterInThePatternBoxScansAndShowsTheMaximisedList)
{
    DesktopHarness h;
    h.addFile("Music/Jazz/Blue.mp3", 4729078);
    h.addFile("Music/Rock/Song.mp3", 4000000);
    // The .wav file matches neither the default pattern nor the typed one, so the scan gives two
    // rows.
    h.addFile("Music/Rock/Take.wav", 1000);

    bool focusOnPattern = false;
    WhenShown(ModalTitled(kDialogTitle), [&](QWidget* dialog) {
        QWidget* focus = QApplication::focusWidget();
        auto* pattern = dialog->findChild<QComboBox*>(QStringLiteral("Pattern"));
        focusOnPattern = focus && (focus == pattern || pattern->isAncestorOf(focus));
        // Ctrl+A selects the box's text so that the typing replaces it. The upper-case pattern
        // still finds both lower-case .mp3 files.
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focus, QStringLiteral("*.MP3"));
        QTest::keyClick(focus, Qt::Key_Return);
    });
    h.main->start();

    EXPECT_TRUE(focusOnPattern);
    QWidget* window = h.mainWindow().widget();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->windowTitle().toStdString(),
              std::string(scan::AppTitle) +
                  "   - [2 files found - Consuming: 8.32 Mb] - Right click for menu!");
    // The rows reach the view through the event loop, so the count is polled rather than read
    // once.
    QTRY_COMPARE(h.shownRows(), 2);
    // The folder column shows the drive letter and backslashes, not the POSIX path of the
    // temporary folder.
    EXPECT_EQ(h.listView()->model()->index(0, 1).data().toString(), QStringLiteral("C:\\Music\\Jazz"));

    // Once the window is no longer maximised and is resized, the list must still cover the
    // window's whole rect.
    window->showNormal();
    window->resize(700, 400);
    QTRY_COMPARE(h.listView()->geometry(), window->rect());
}

// The pattern box as a user meets it: the text is selected whenever the
// focus comes in by the keyboard or Ctrl+A, and what is typed is used as
// typed. Each step is a real key event on the widget that has the focus.
TEST(FirstScan, EnterScansWithThePatternExactlyAsTheBoxShowsIt)
{
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    struct Case {
        const char* what;
        std::vector<Key> keys; // Return ends every case
        int rows;
    };
    // A lone "*" matches all three files, the .wav too. "*m" matches none, because every name ends
    // in "3" or "v".
    const Case cases[] = {
        {"Enter at once", {}, 2},
        {"Tab out and Shift+Tab back: the text is selected",
         {{Qt::Key_Tab}, {Qt::Key_Tab, Qt::ShiftModifier}},
         2},
        {"Ctrl+A: the text is selected", {{Qt::Key_A, Qt::ControlModifier}}, 2},
        {"a star typed over the text is not completed to *.mp3",
         {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Asterisk}},
         3},
        {"a star then the m of mp3 stays *m",
         {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Asterisk}, {Qt::Key_M}},
         0},
    };
    for (const Case& c : cases) {
        DesktopHarness h;
        h.addFile("Music/Jazz/Blue.mp3", 4729078);
        h.addFile("Music/Rock/Song.mp3", 4000000);
        h.addFile("Music/Rock/Take.wav", 1000);

        QString patternAtEnter;
        WhenShown(ModalTitled(kDialogTitle), [&](QWidget* dialog) {
            for (const Key& key : c.keys)
                QTest::keyClick(QApplication::focusWidget(), key.key, key.modifiers);
            patternAtEnter = dialog->findChild<QComboBox*>(QStringLiteral("Pattern"))->currentText();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // An Enter that did not scan leaves the dialog open: leave it, so that the test fails.
            QPointer<QPushButton> cancel = dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
            // If Enter did not close the dialog, this clicks Cancel after 500 ms, so start()
            // returns and the row check fails instead of hanging. The QPointer is null once the
            // dialog is gone, and then nothing is clicked.
            QTimer::singleShot(500, dialog, [cancel] {
                if (cancel)
                    cancel->click();
            });
        });
        h.main->start();

        EXPECT_EQ(h.main->list().rowCount(), static_cast<std::size_t>(c.rows)) << c.what;
        EXPECT_NE(h.mainWindow().widget()->windowTitle().toStdString().find("[" + std::to_string(c.rows) +
                                                                            " files found"),
                  std::string::npos)
            << c.what << ": the dialog scanned at the first Enter (pattern " << patternAtEnter.toStdString()
            << ")";
    }
}

TEST(FirstScan, SecondScanIgnoredAndCancelStopsALargeScanKeepingItsRows)
{
    DesktopHarness h;
    // 200 folders of 50 files, each 1048576 bytes long: a finished walk would give 10000 rows of
    // exactly 1 Mb each.
    for (int folder = 0; folder < 200; ++folder)
        for (int file = 0; file < 50; ++file)
            h.addFile("F" + std::to_string(folder) + "/t" + std::to_string(file) + ".mp3", 1048576);

    std::size_t rowsWhenCancelled = 0;
    WhenShown(ModalTitled(kDialogTitle), [&](QWidget* dialog) {
        auto* scan = dialog->findChild<QPushButton*>(QStringLiteral("cmdScan"));
        auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
        // In the middle of the walk: Scan! again, then Cancel.
        h.pump.at(200, [&, scan, cancel] {
            QTest::mouseClick(scan, Qt::LeftButton);
            rowsWhenCancelled = h.main->list().rowCount();
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        QTest::mouseClick(scan, Qt::LeftButton);
    });
    h.main->start();

    const std::size_t rows = h.main->list().rowCount();
    // At least 100 rows at Cancel show that the walk was under way when the second Scan! click
    // came.
    EXPECT_GE(rowsWhenCancelled, 100u);
    EXPECT_LT(rows, 10000u);
    EXPECT_LE(rows, rowsWhenCancelled + 1); // at most the row under way when Cancel arrived
    // Key texts number the rows from k0, so the last key matching the row count shows that the
    // second click started no new walk.
    EXPECT_EQ(h.main->list().keyText(rows - 1), "k" + std::to_string(rows - 1)); // no second walk
    // Each file is exactly 1 Mb, so the megabyte total in the title equals the row count.
    EXPECT_NE(h.mainWindow().widget()->windowTitle().toStdString().find(
                  "[" + std::to_string(rows) + " files found - Consuming: " + std::to_string(rows) + " Mb]"),
              std::string::npos);
    EXPECT_TRUE(h.mainWindow().widget()->isVisible());
    // No override cursor is left once the scan has been cancelled.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace tunelode::e2e
