#include "tests/e2e/desktop_harness.h"

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tunelode::e2e {
namespace {

class ListCommands : public ::testing::Test {
protected:
    void startWithScan()
    {
        WhenShown(ModalTitled(QStringLiteral("Scan harddrive for MP3 files")),
                  [](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
        h.main->start();
        QTRY_COMPARE(h.shownRows(), static_cast<int>(h.main->list().rowCount()));
    }
    QPoint rowCentre(int row)
    {
        return h.listView()->visualRect(h.listView()->model()->index(row, 0)).center();
    }
    // Picks the menu item with that caption once the context menu is open.
    void whenMenuChoose(const QString& caption)
    {
        WhenShown(ActivePopup, [caption](QWidget* popup) {
            auto* menu = qobject_cast<QMenu*>(popup);
            for (QAction* action : menu->actions())
                if (action->text() == caption)
                    menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
    }
    // The menu `action` opened, if any. A menu would hold the action in a loop
    // of its own: a check queued before it runs there, and one queued after
    // it finds a menu opened later. Each closes what it finds, so that a
    // fault fails the test instead of holding it.
    static QWidget* menuOpenedBy(const std::function<void()>& action)
    {
        int checks = 0;
        QWidget* opened = nullptr;
        const auto check = [&] {
            ++checks;
            if (QWidget* popup = ActivePopup()) {
                opened = popup;
                popup->close();
            }
        };
        QTimer::singleShot(0, qApp, check);
        action();
        QTimer::singleShot(0, qApp, check);
        if (!QTest::qWaitFor([&] { return checks == 2; }))
            ADD_FAILURE() << "the checks did not run";
        return opened;
    }

    DesktopHarness h;
};

TEST_F(ListCommands, RightPressOnARowDeleteAndYesRemovesTheFileAndItsRow)
{
    const auto kept = h.addFile("a.mp3", 1000);
    const auto doomed = h.addFile("b.mp3", 1000);
    startWithScan();
    ASSERT_EQ(h.shownRows(), 2);

    QString prompt;
    whenMenuChoose(QStringLiteral("Delete"));
    WhenShown(ModalTitled(QStringLiteral("Delete file?")), [&](QWidget* box) {
        prompt = static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
    });
    const int row = h.main->list().row(0).text() == "b.mp3" ? 0 : 1;
    QTest::mousePress(h.listView()->viewport(), Qt::RightButton, {}, rowCentre(row));

    EXPECT_EQ(prompt, QStringLiteral("Are you sure you want to delete 'b.mp3' ?"));
    QTRY_VERIFY(!std::filesystem::exists(doomed));
    EXPECT_TRUE(std::filesystem::exists(kept));
    QTRY_COMPARE(h.shownRows(), 1);
    EXPECT_EQ(h.listView()->model()->index(0, 0).data().toString(), QStringLiteral("a.mp3"));
}

// The file deleted is the row's own, never the path its display text reads
// as: a name holding a backslash, or bytes that are not UTF-8, shows the same
// text as another file, and that other file must survive.
TEST_F(ListCommands, DeleteRemovesTheRowsOwnFileNotItsLookAlike)
{
    struct Case {
        std::string target;
        std::string lookAlike;
    };
    const Case cases[] = {
        {"a\\b.mp3", "a/b.mp3"},                // both read C:\a\b.mp3
        {"caf\xE9.mp3", "caf\xEF\xBF\xBD.mp3"}, // both read C:\caf\uFFFD.mp3
    };
    for (const Case& c : cases) {
        h.addFile(c.target, 1000);
        h.addFile(c.lookAlike, 2000);
    }
    startWithScan();
    ASSERT_EQ(h.shownRows(), 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        for (std::size_t i = 0; i < h.main->list().rowCount(); ++i)
            if (h.main->list().row(i).nativePath().ends_with("/" + c.target))
                h.main->list().select(i);
        ASSERT_NE(h.main->list().selectedRow(), nullptr);
        WhenShown(ModalTitled(QStringLiteral("Delete file?")),
                  [](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
        QTest::keyClick(h.listView(), Qt::Key_Delete);
        QTRY_VERIFY(!std::filesystem::exists(h.root() / c.target));
        EXPECT_TRUE(std::filesystem::exists(h.root() / c.lookAlike));
    }
    QTRY_COMPARE(h.main->list().rowCount(), 2u);
}

// After the scan the row's folder was renamed, and a link to a folder
// elsewhere that holds a file of the same name took its place.
TEST_F(ListCommands, DeleteThroughAFolderSwappedForALinkDeletesNothing)
{
    const auto listed = h.addFile("Music/a.mp3", 1000);
    startWithScan();
    QTemporaryDir elsewhere;
    const std::filesystem::path other = elsewhere.path().toStdString() + "/a.mp3";
    std::ofstream(other).close();
    std::filesystem::rename(h.root() / "Music", h.root() / "Music.old");
    std::filesystem::create_directory_symlink(elsewhere.path().toStdString(), h.root() / "Music");

    h.listView()->setCurrentIndex(h.listView()->model()->index(0, 0));
    QString error;
    WhenShown(ModalTitled(QStringLiteral("Delete file?")),
              [](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
    WhenShown(ModalTitled(QStringLiteral("Error!")), [&](QWidget* box) {
        error = static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    QTest::keyClick(h.listView(), Qt::Key_Delete);

    QTRY_COMPARE(error, QStringLiteral("An error occured while trying to delete the file C:\\Music\\a.mp3"));
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_TRUE(std::filesystem::exists(h.root() / "Music.old/a.mp3"));
    EXPECT_EQ(h.shownRows(), 1);
}

TEST_F(ListCommands, ShiftDeleteAsksAndNoKeepsTheFile)
{
    const auto file = h.addFile("a.mp3", 1000);
    startWithScan();
    h.listView()->setCurrentIndex(h.listView()->model()->index(0, 0));
    bool asked = false;
    WhenShown(ModalTitled(QStringLiteral("Delete file?")), [&](QWidget* box) {
        asked = true;
        static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
    });
    QTest::keyClick(h.listView(), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(h.shownRows(), 1);
}

TEST_F(ListCommands, RightPressOnAnEmptyListOpensNothing)
{
    WhenShown(ModalTitled(QStringLiteral("Scan harddrive for MP3 files")),
              [](QWidget* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click(); });
    h.main->start();
    EXPECT_EQ(menuOpenedBy(
                  [&] { QTest::mousePress(h.listView()->viewport(), Qt::RightButton, {}, QPoint(20, 20)); }),
              nullptr);
}

// The menu opens for a right press only: no key opens it, Shift+F10 and the
// Menu key included.
TEST_F(ListCommands, NoKeyOpensTheMenu)
{
    h.addFile("a.mp3", 1000);
    startWithScan();
    h.main->list().select(0);
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)},
                                         std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()}}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(menuOpenedBy([&, key = key, modifiers = modifiers] {
                      QTest::keyClick(h.listView(), key, modifiers);
                  }),
                  nullptr);
    }
}

TEST_F(ListCommands, AboutBoxIgnoresEscapeAndClosesOnOk)
{
    h.addFile("a.mp3", 1000);
    startWithScan();
    bool openAfterEscape = false;
    whenMenuChoose(QStringLiteral("About Tunelode..."));
    WhenShown(ModalTitled(QStringLiteral("About Tunelode...")), [&](QWidget* box) {
        QTest::keyClick(box, Qt::Key_Escape);
        openAfterEscape = box->isVisible();
        box->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    });
    QTest::mousePress(h.listView()->viewport(), Qt::RightButton, {}, rowCentre(0));
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace tunelode::e2e
