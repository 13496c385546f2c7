#include "tests/e2e/desktop_harness.h"

#include <QCloseEvent>
#include <QMenu>
#include <QSettings>

#include <gtest/gtest.h>

namespace tunelode::e2e {
namespace {

// Closing the main window while a rescan walks a large tree: the process ends
// at once, in the middle of the walk, with "0" stored.
void CloseDuringRescan()
{
    DesktopHarness h(/*realProgramEnd=*/true);
    for (int folder = 0; folder < 200; ++folder)
        for (int file = 0; file < 50; ++file)
            h.addFile("F" + std::to_string(folder) + "/t" + std::to_string(file) + ".mp3", 1000);
    h.settings.write("Tunelode", "Settings", "NewPattern", "1");

    WhenShown(ModalTitled(QStringLiteral("Scan harddrive for MP3 files")),
              [](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
    h.main->start();

    WhenShown(ActivePopup, [](QWidget* popup) {
        auto* menu = qobject_cast<QMenu*>(popup);
        for (QAction* action : menu->actions())
            if (action->text() == QStringLiteral("Scan selected drive"))
                menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // The close arrives through the event pump while the walk is a tenth done.
    h.pump.at(1000, [&] { QCoreApplication::postEvent(h.mainWindow().widget(), new QCloseEvent); });
    QTest::mousePress(h.listView()->viewport(), Qt::RightButton, {}, QPoint(20, 5));
    std::exit(3); // the rescan finished: the close did not end the program
}

TEST(Shutdown, ClosingDuringARescanEndsAtOnceWithZeroStored)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(CloseDuringRescan(), ::testing::ExitedWithCode(0), "");
    QSettings stored(QStringLiteral("Tunelode"), QStringLiteral("Tunelode"));
    EXPECT_EQ(stored.value(QStringLiteral("Settings/NewPattern")).toString(), QStringLiteral("0"));
}

// The desktop session ends while the start-up's scan dialog is open (the
// main window still hidden) or after it: Qt's session management sends the
// application a Quit event, as the X session manager's "die" message does.
void EndSession(bool duringStartUp)
{
    DesktopHarness h(/*realProgramEnd=*/true);
    h.addFile("a.mp3", 1000);
    h.settings.write("Tunelode", "Settings", "NewPattern", "1");
    const auto endSession = [] {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
    };
    WhenShown(ModalTitled(QStringLiteral("Scan harddrive for MP3 files")), [&](QWidget*) {
        if (duringStartUp)
            endSession();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    h.main->start();
    endSession();
    std::exit(3); // the session end did not end the program
}

TEST(Shutdown, TheSessionEndingRunsTheCloseStep)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const bool duringStartUp : {true, false}) {
        EXPECT_EXIT(EndSession(duringStartUp), ::testing::ExitedWithCode(0), "") << duringStartUp;
        QSettings stored(QStringLiteral("Tunelode"), QStringLiteral("Tunelode"));
        EXPECT_EQ(stored.value(QStringLiteral("Settings/NewPattern")).toString(), QStringLiteral("0"));
    }
}

} // namespace
} // namespace tunelode::e2e
