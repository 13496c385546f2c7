#include "scan/app_title.h"
#include "tests/e2e/desktop_harness.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tunelode::e2e {
namespace {

const QString kDialogTitle = QStringLiteral("Scan harddrive for MP3 files");

TEST(FirstScan, EnterInThePatternBoxScansAndShowsTheMaximisedList)
{
    DesktopHarness h;
    h.addFile("Music/Jazz/Blue.mp3", 4729078);
    h.addFile("Music/Rock/Song.mp3", 4000000);
    h.addFile("Music/Rock/Take.wav", 1000);

    bool focusOnPattern = false;
    whenShown(modalTitled(kDialogTitle), [&](QWidget* dialog) {
        QWidget* focus = QApplication::focusWidget();
        auto* pattern = dialog->findChild<QComboBox*>(QStringLiteral("Pattern"));
        focusOnPattern = focus && (focus == pattern || pattern->isAncestorOf(focus));
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focus, QStringLiteral("*.MP3"));
        QTest::keyClick(focus, Qt::Key_Return);
    });
    h.main->Start();

    EXPECT_TRUE(focusOnPattern);
    QWidget* window = h.mainWindow().widget();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->windowTitle().toStdString(),
              std::string(scan::AppTitle) +
                  "   - [2 files found - Consuming: 8.32 Mb] - Right click for menu!");
    QTRY_COMPARE(h.shownRows(), 2);
    EXPECT_EQ(h.listView()->model()->index(0, 1).data().toString(), QStringLiteral("C:\\Music\\Jazz"));

    window->showNormal();
    window->resize(700, 400);
    QTRY_COMPARE(h.listView()->geometry(), window->rect());
}

TEST(FirstScan, SecondScanIgnoredAndCancelStopsALargeScanKeepingItsRows)
{
    DesktopHarness h;
    for (int folder = 0; folder < 200; ++folder)
        for (int file = 0; file < 50; ++file)
            h.addFile("F" + std::to_string(folder) + "/t" + std::to_string(file) + ".mp3", 1048576);

    std::size_t rowsWhenCancelled = 0;
    whenShown(modalTitled(kDialogTitle), [&](QWidget* dialog) {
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
    h.main->Start();

    const std::size_t rows = h.main->list().rowCount();
    EXPECT_GE(rowsWhenCancelled, 100u);
    EXPECT_LT(rows, 10000u);
    EXPECT_LE(rows, rowsWhenCancelled + 1); // at most the row under way when Cancel arrived
    EXPECT_EQ(h.main->list().keyText(rows - 1), "k" + std::to_string(rows - 1)); // no second walk
    EXPECT_NE(h.mainWindow().widget()->windowTitle().toStdString().find(
                  "[" + std::to_string(rows) + " files found - Consuming: " + std::to_string(rows) + " Mb]"),
              std::string::npos);
    EXPECT_TRUE(h.mainWindow().widget()->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace tunelode::e2e
