// The report list over the application's model, through the real widgets.
#include "platform/qt/list_table_view.h"
#include "platform/qt/qt_ui_services.h"
#include "platform/qt/twips.h"
#include "tests/qt/list_model_stand_in.h"
#include "tests/qt/qt_test_support.h"
#include "tests/qt/window_layouts.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>

using namespace tunelode;
using standin::Child;

namespace {

class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_.listView("List").setModel(model_);
        standin::ShowActive(window_);
        view_ = Child<qt::ListTableView>(window_, "List");
        ASSERT_NE(view_, nullptr);
    }

    void appendRows(int count, platform::EventPump* pump = nullptr)
    {
        for (int i = 0; i < count; ++i) {
            model_.append(
                {"song" + std::to_string(i) + ".mp3", "C:\\Music", std::to_string(i % 10) + ".5 Mb"});
            if (pump)
                pump->pump(); // as the scan engine does after every row
        }
    }
    void showPending() { view_->rows().flushPending(); }

    QPoint rowCentre(int row) const { return view_->visualRect(view_->model()->index(row, 0)).center(); }
    QString shownCell(int row, int column) const
    {
        return view_->model()->index(row, column).data().toString();
    }

    standin::ListModelStandIn model_; // outlives the window, as the application's list does
    qt::QtWindow window_{standin::ListWindow(), standin::NoFiles()};
    qt::ListTableView* view_ = nullptr;
};

// Which way the header's sort arrow points, read from what it draws: the
// pixels that differ from the same header without an arrow. +1 up, -1 down.
int DrawnArrowDirection(QHeaderView& header)
{
    const QImage withArrow = header.grab().toImage();
    header.setSortIndicatorShown(false);
    const QImage without = header.grab().toImage();
    header.setSortIndicatorShown(true);
    std::vector<int> widths; // differing pixels per row, from the top
    for (int y = 0; y < withArrow.height(); ++y) {
        int width = 0;
        for (int x = 0; x < withArrow.width(); ++x)
            width += withArrow.pixel(x, y) != without.pixel(x, y);
        if (width > 0)
            widths.push_back(width);
    }
    if (widths.size() < 2 || widths.front() == widths.back())
        return 0;
    return widths.front() < widths.back() ? +1 : -1; // an up arrow is narrow at its top
}

} // namespace

TEST_F(ListViewTest, RowsAppendedWithAPumpAfterEachReachTheViewInFewBatches)
{
    int batches = 0;
    QObject::connect(view_->model(), &QAbstractItemModel::rowsInserted, [&] { ++batches; });
    qt::QtEventPump pump;
    constexpr int total = 200000;
    appendRows(total, &pump);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view_->model()->rowCount() == total; }));
    EXPECT_LT(batches, 1000);
    EXPECT_EQ(shownCell(total - 1, 0), "song199999.mp3");
    EXPECT_EQ(shownCell(total - 1, 2), "9.5 Mb");
}

TEST_F(ListViewTest, ColumnsTakeTheLayoutWidthsAndTheListItsSize)
{
    const qt::Twips twips;
    QHeaderView* header = view_->horizontalHeader();
    EXPECT_EQ(header->sectionSize(0), twips.toPixelsX(6000));
    EXPECT_EQ(header->sectionSize(1), twips.toPixelsX(7000));
    EXPECT_EQ(header->sectionSize(2), twips.toPixelsX(1440));
    EXPECT_EQ(view_->model()->headerData(2, Qt::Horizontal).toString(), "Size(Mb)");

    window_.listView("List").setSize(7965, 5760);
    EXPECT_EQ(twips.toTwipsX(view_->width()), 7965);
    EXPECT_EQ(twips.toTwipsY(view_->height()), 5760);
    EXPECT_EQ(header->sectionSize(0), twips.toPixelsX(6000)); // resizing the list leaves the columns

    EXPECT_FALSE(header->sectionsMovable()); // the columns keep their order
}

TEST_F(ListViewTest, HeaderClicksReportTheIndexFromOneAndTheIndicatorFollowsTheModel)
{
    appendRows(3);
    std::vector<int> clicked;
    window_.listView("List").onColumnClick([&](int column) {
        clicked.push_back(column);
        if (column == 2)
            model_.sortBy(1, true);
    });
    model_.selectFromApplication(1);
    QHeaderView* header = view_->horizontalHeader();
    auto clickHeader = [&](int section) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    };
    clickHeader(0);
    EXPECT_FALSE(header->isSortIndicatorShown()); // the model is not sorted: no arrow
    clickHeader(1);
    EXPECT_EQ(clicked, (std::vector<int>{1, 2}));
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), 1);
    const Qt::SortOrder shown = header->sortIndicatorOrder();
    clickHeader(1); // the handler leaves the model alone this time
    EXPECT_EQ(header->sortIndicatorOrder(), shown);
    // A header press selects no column and leaves the selected row.
    EXPECT_EQ(model_.selectionsFromView(), 0);
    EXPECT_EQ(view_->selectionModel()->selectedRows().value(0).row(), 1);

    // The arrow as drawn, on the first column, whose arrow lies within the list's width.
    model_.sortBy(0, true);
    EXPECT_EQ(DrawnArrowDirection(*header), -1); // descending: down, as the desktops draw it
    model_.sortBy(0, false);
    EXPECT_EQ(DrawnArrowDirection(*header), +1); // ascending: up
}

TEST_F(ListViewTest, PressesReportTheButtonAndTheRowUnderThePointer)
{
    appendRows(1);
    showPending();
    const int rowHeight = view_->visualRect(view_->model()->index(0, 0)).height();
    appendRows(4); // not yet handed to the view when the presses come

    struct Press {
        Qt::MouseButton button;
        int y;
        int code;
        std::optional<std::size_t> rowUnder;
        std::optional<std::size_t> selectedThen;
    };
    const Press presses[] = {
        // A right press leaves the selection to the program's handler.
        {Qt::RightButton, rowHeight * 3 + rowHeight / 2, 2, 3, std::nullopt},
        {Qt::RightButton, rowHeight * 20, 2, std::nullopt, std::nullopt}, // below the last row
        {Qt::LeftButton, rowHeight * 1 + rowHeight / 2, 1, 1, 1},         // the control selects first
        {Qt::MiddleButton, rowHeight * 20, 4, std::nullopt, 1},
    };
    for (const auto& press : presses) {
        struct Seen {
            int code;
            std::optional<std::size_t> rowUnder, selected;
        };
        std::vector<Seen> seen;
        window_.listView("List").onMouseDown([&](int code, std::optional<std::size_t> rowUnder) {
            seen.push_back({code, rowUnder, model_.selectedPosition()});
        });
        QTest::mouseClick(view_->viewport(), press.button, {}, QPoint(20, press.y));
        ASSERT_EQ(seen.size(), 1u) << press.button;
        EXPECT_EQ(seen[0].code, press.code);
        EXPECT_EQ(seen[0].rowUnder, press.rowUnder) << press.button << " at " << press.y;
        EXPECT_EQ(seen[0].selected, press.selectedThen) << press.button << " at " << press.y;
    }
}

TEST_F(ListViewTest, KeysReportWindowsCodesAndKeepTheirListHandling)
{
    appendRows(3);
    showPending();
    model_.selectFromApplication(0);
    std::vector<int> codes;
    window_.listView("List").onKeyDown([&](int code) { codes.push_back(code); });
    QTest::keyClick(view_, Qt::Key_Delete, Qt::ShiftModifier);
    QTest::keyClick(view_, Qt::Key_Delete, Qt::ControlModifier);
    QTest::keyClick(view_, Qt::Key_Delete);
    QTest::keyClick(view_, Qt::Key_Down);
    // The modifier keys report their own presses, as on Windows.
    EXPECT_EQ(codes, (std::vector<int>{16, 46, 17, 46, 46, 40}));
    EXPECT_EQ(model_.selectedPosition(), std::optional<std::size_t>(1));
}

TEST_F(ListViewTest, NavigationKeysMoveAsInAReportList)
{
    for (int i = 0; i < 100; ++i)
        model_.append({std::string(i % 2 ? "a" : "b") + std::to_string(i), "C:", "1 Mb"});
    showPending();
    // A viewport half a row over whole rows: where a page up is measured from shows.
    const int rowHeight = view_->rowHeight(0);
    const int overPage = view_->viewport()->height() % rowHeight;
    view_->resize(view_->width(), view_->height() + (rowHeight / 2 - overPage + rowHeight) % rowHeight);
    const int page = view_->viewport()->height() / rowHeight; // whole rows in view
    ASSERT_NE(view_->viewport()->height() % rowHeight, 0);
    auto pressFrom = [&](int row, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        view_->setCurrentIndex(view_->model()->index(row, 0));
        view_->scrollTo(view_->currentIndex(), QAbstractItemView::PositionAtTop);
        QTest::keyClick(view_, key, modifiers);
        return model_.selectedPosition().value_or(-1);
    };
    struct Case {
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::size_t to;
    };
    const Case cases[] = {
        {50, Qt::Key_Home, {}, 0},
        {50, Qt::Key_End, {}, 99},
        {3, Qt::Key_Home, Qt::ControlModifier, 0},
        {10, Qt::Key_Down, {}, 11},
        {10, Qt::Key_PageDown, {}, 10u + page},
        {50, Qt::Key_PageUp, {}, 50u - page - 1}, // the row one page above the current row's top
        {5, Qt::Key_PageUp, {}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pressFrom(c.from, c.key, c.modifiers), c.to) << c.from << " key " << c.key;

    // Left and Right scroll the columns; the row and the cell stay.
    QScrollBar* columns = view_->horizontalScrollBar();
    ASSERT_GT(columns->maximum(), columns->singleStep());
    pressFrom(20, Qt::Key_Right);
    EXPECT_EQ(columns->value(), columns->singleStep());
    EXPECT_EQ(view_->currentIndex(), view_->model()->index(20, 0));
    QTest::keyClick(view_, Qt::Key_Left);
    EXPECT_EQ(columns->value(), 0);
    EXPECT_EQ(model_.selectedPosition(), std::optional<std::size_t>(20));

    // The same letter again goes on to the next row starting with it, round to the first.
    view_->setCurrentIndex(view_->model()->index(95, 0));
    QTest::keyClicks(view_, "aaa");
    EXPECT_EQ(model_.selectedPosition(), std::optional<std::size_t>(1));

    // Tab leaves the list for the window's next control.
    QPushButton next(window_.widget());
    next.show();
    QWidget::setTabOrder(view_, &next);
    view_->setFocus();
    QTest::keyClick(view_, Qt::Key_Tab);
    EXPECT_TRUE(next.hasFocus());
}

TEST_F(ListViewTest, RowsAreOneLineOfTheListsFontHighAndTheHeaderTakesItsFont)
{
    appendRows(3);
    showPending();
    // The window's fonts are given before it is shown, to a list that has its model.
    QWidget window;
    qt::ListTableView unshown(standin::ListWindow().controls[0].columns, qt::Twips(), &window);
    for (int points : {8, 14}) {
        QFont font = view_->font();
        font.setPointSize(points);
        view_->setFont(font);
        unshown.setFont(font);
        const int line = QFontMetrics(font).height();
        const int rowHeight = view_->visualRect(view_->model()->index(2, 0)).height();
        EXPECT_GE(rowHeight, line) << points;
        EXPECT_LT(rowHeight, line + line / 2) << points;
        EXPECT_EQ(unshown.horizontalHeader()->font().pointSize(), points);
    }
}

// The focus frame spans the current row, as it did in a report list, not one cell.
TEST_F(ListViewTest, TheFocusFrameSpansTheWholeCurrentRow)
{
    appendRows(3);
    showPending();
    view_->setFocus();
    view_->selectionModel()->setCurrentIndex(view_->model()->index(1, 0), QItemSelectionModel::NoUpdate);
    const QImage focused = view_->viewport()->grab().toImage();
    view_->clearFocus();
    const QImage unfocused = view_->viewport()->grab().toImage();
    const QRect row = view_->visualRect(view_->model()->index(1, 0));
    QHeaderView* header = view_->horizontalHeader();
    for (int column = 0; column < 3; ++column) {
        const int left = header->sectionViewportPosition(column);
        const int right = std::min(left + header->sectionSize(column), focused.width());
        int differing = 0;
        for (int x = left; x < right; ++x)
            differing += focused.pixel(x, row.top()) != unfocused.pixel(x, row.top());
        EXPECT_GT(differing, (right - left) / 2) << "column " << column;
    }
}

TEST_F(ListViewTest, TheViewFollowsTheModelWithoutPushingSelectionsBack)
{
    for (const char* name : {"b", "d", "a", "c"})
        model_.append({name, "C:", "1 Mb"});
    model_.selectFromApplication(3);
    EXPECT_EQ(view_->selectionModel()->selectedRows().value(0).row(), 3);

    model_.remove(1); // before the selection: it moves up with its row
    EXPECT_EQ(view_->model()->rowCount(), 3);
    EXPECT_EQ(view_->selectionModel()->selectedRows().value(0).row(), 2);
    model_.remove(2); // the selected row itself
    EXPECT_TRUE(view_->selectionModel()->selectedRows().isEmpty());

    model_.selectFromApplication(0);
    model_.sortBy(0, false);
    EXPECT_EQ(shownCell(0, 0), "a");
    EXPECT_EQ(shownCell(1, 0), "b");

    // A delete while appended rows still wait for the view (a delete during a scan).
    model_.append({"e", "C:", "1 Mb"});
    model_.append({"f", "C:", "1 Mb"});
    model_.remove(0);
    ASSERT_EQ(view_->model()->rowCount(), 3);
    EXPECT_EQ(shownCell(0, 0), "b");
    EXPECT_EQ(shownCell(2, 0), "f");
    EXPECT_EQ(model_.selectionsFromView(), 0);
}

TEST(ListViewLifetime, ClosingTheWindowLetsGoOfTheModel)
{
    standin::ListModelStandIn model;
    qt::QtWindow window(standin::ListWindow(), standin::NoFiles());
    window.listView("List").setModel(model);
    EXPECT_TRUE(model.observed());
    window.close();
    EXPECT_FALSE(model.observed());
}
