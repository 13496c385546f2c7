// Header clicks and a delete while a sort is under way, on the real list:
// the view keeps the order and the arrow it shows until the new order is
// complete, and acts on what it shows meanwhile.
#include "tests/e2e/desktop_harness.h"
#include "tests/qt/event_loop_turns.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace tunelode::e2e {
namespace {

class SortingOnScreen : public ::testing::Test {
protected:
    void startWithScan()
    {
        for (const char* name : {"b.mp3", "c.mp3", "a.mp3"})
            h.addFile(name, 1000);
        WhenShown(ModalTitled(QStringLiteral("Scan harddrive for MP3 files")),
                  [](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
        h.main->start();
        QTRY_COMPARE(h.shownRows(), 3);
        shownBefore = names();
    }
    QHeaderView* header() { return qobject_cast<QTableView*>(h.listView())->horizontalHeader(); }
    // A click on the header, whose sort then waits, complete, to be shown.
    void clickHeaderAndHoldTheSort(int section)
    {
        h.uiThread.hold();
        QTest::mouseClick(header()->viewport(), Qt::LeftButton, {},
                          QPoint(header()->sectionViewportPosition(section) + 5, header()->height() / 2));
        QTRY_VERIFY(h.uiThread.holding());
    }
    void showTheSort()
    {
        h.uiThread.release();
        QTRY_VERIFY(!h.main->list().sortPending());
    }
    std::vector<QString> names()
    {
        std::vector<QString> out;
        for (int row = 0; row < h.shownRows(); ++row)
            out.push_back(h.listView()->model()->index(row, 0).data().toString());
        return out;
    }

    DesktopHarness h;
    std::vector<QString> shownBefore;
};

TEST_F(SortingOnScreen, TheNewOrderAndItsArrowShowTogetherOnceComplete)
{
    startWithScan();
    clickHeaderAndHoldTheSort(0);
    ASSERT_TRUE(standin::TurnEventLoop(20)); // events go on meanwhile, and change nothing
    EXPECT_EQ(names(), shownBefore);
    EXPECT_FALSE(header()->isSortIndicatorShown());

    showTheSort();
    EXPECT_EQ(names(), (std::vector<QString>{"a.mp3", "b.mp3", "c.mp3"}));
    EXPECT_TRUE(header()->isSortIndicatorShown());
    EXPECT_EQ(header()->sortIndicatorSection(), 0);
    EXPECT_EQ(header()->sortIndicatorOrder(), Qt::DescendingOrder); // drawn pointing up: ascending
}

TEST_F(SortingOnScreen, ADeleteDuringASortDeletesTheRowShownAndTheSortGoesOn)
{
    startWithScan();
    clickHeaderAndHoldTheSort(0);
    showTheSort();                // a, b, c
    clickHeaderAndHoldTheSort(0); // c, b, a once shown
    h.listView()->setCurrentIndex(h.listView()->model()->index(0, 0));
    WhenShown(ModalTitled(QStringLiteral("Delete file?")),
              [](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
    QTest::keyClick(h.listView(), Qt::Key_Delete);
    QTRY_VERIFY(!std::filesystem::exists(h.root() / "a.mp3"));
    EXPECT_TRUE(std::filesystem::exists(h.root() / "c.mp3"));
    QTRY_COMPARE(names(), (std::vector<QString>{"b.mp3", "c.mp3"}));

    showTheSort();
    EXPECT_EQ(names(), (std::vector<QString>{"c.mp3", "b.mp3"}));
    EXPECT_EQ(header()->sortIndicatorOrder(), Qt::AscendingOrder); // drawn pointing down: descending
}

} // namespace
} // namespace tunelode::e2e
