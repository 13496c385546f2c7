/*
 * These tests drive the main window's list through the fake harness with header clicks, right
 * presses that may open the context menu, and the Delete key. They check the shown columns, the
 * sort state, how often the menu opens, and the message boxes. Each test starts from three files
 * on drive c, in its root and in the folders Zed and Alpha, with fixed byte sizes. Columns are
 * read only after finishSorts, so the order asked for by a click has shown.
 */
#include "tests/fakes/app_harness.h"

#include <gtest/gtest.h>

namespace tunelode {
namespace {

using fakes::AppHarness;

class ListInteraction : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 10747904 bytes is 10.25 × 1048576. The size column shows it as text in Mb.
        h.addFile("b.mp3", 10747904);      // 10.25 Mb
        h.addFile("Zed/a.mp3", 9961472);   // 9.5 Mb
        h.addFile("Alpha/C.mp3", 2097152); // 2 Mb
        h.start();
    }
    AppHarness h;
};

TEST_F(ListInteraction, EveryHeaderClickFlipsTheOneDirection)
{
    // Headers are numbered from 1 and columns from 0, so header 1 sorts the name column. C.mp3
    // landing after b.mp3 shows that this name order is not plain byte order, where 'C' sorts
    // before 'a'.
    h.listView().clickHeader(1);
    h.finishSorts();
    EXPECT_EQ(h.column(0), (std::vector<std::string>{"a.mp3", "b.mp3", "C.mp3"}));
    h.listView().clickHeader(1);
    h.finishSorts();
    EXPECT_EQ(h.column(0), (std::vector<std::string>{"C.mp3", "b.mp3", "a.mp3"}));
    // Another header takes the direction opposite to the one in force.
    h.listView().clickHeader(2);
    h.finishSorts();
    EXPECT_EQ(h.column(1), (std::vector<std::string>{"C:", "C:\\Alpha", "C:\\Zed"}));
    // After clicking header 2 the sort column reads 1, one less than the header number.
    EXPECT_TRUE(h.list().sorted());
    EXPECT_EQ(h.list().sortColumn(), 1);
}

TEST_F(ListInteraction, SizesSortAsText)
{
    h.listView().clickHeader(3);
    h.finishSorts();
    // Sizes sort by their text, so the first characters '1' < '2' < '9' decide the order, not the
    // values 10.25, 2 and 9.5.
    EXPECT_EQ(h.column(2), (std::vector<std::string>{"10.25 Mb", "2 Mb", "9.5 Mb"}));
}

TEST_F(ListInteraction, OnlyARightPressOnAListWithRowsOpensTheMenu)
{
    // Neither a left press nor a middle press opens the menu.
    h.listView().press(platform::MouseButton::Left);
    h.listView().press(platform::MouseButton::Middle);
    EXPECT_EQ(h.mainWindow().menuOpenings_, 0);
    h.windows.whenMenu("mnuCancel");
    h.listView().press(platform::MouseButton::Right);
    EXPECT_EQ(h.mainWindow().menuOpenings_, 1);
    EXPECT_TRUE(h.messages.shown_.empty()); // Cancel runs nothing

    // Once the list is cleared, a right press opens no menu, and the count stays at 1.
    h.list().clear();
    h.listView().press(platform::MouseButton::Right);
    EXPECT_EQ(h.mainWindow().menuOpenings_, 1);
}

TEST_F(ListInteraction, ARightPressSelectsItsRowBeforeTheMenuOpens)
{
    struct Case {
        int button;
        std::optional<std::size_t> rowUnder;
        std::optional<std::size_t> selectedAtMenu; // none: no menu
        std::optional<std::size_t> selectedAfter;
    };
    // Each case starts with row 0 selected. A right press on row 2 selects it before the menu
    // opens. A right press below the rows keeps row 0. Left and middle presses open nothing and
    // leave the selection as it was.
    const Case cases[] = {
        {platform::MouseButton::Right, 2, 2, 2},
        {platform::MouseButton::Right, std::nullopt, 0, 0}, // below the last row: the selection stays
        {platform::MouseButton::Left, 1, std::nullopt, 0},  // the control's own business, not ours
        {platform::MouseButton::Middle, 1, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        h.list().select(0);
        std::optional<std::size_t> selectedAtMenu;
        const int openings = h.mainWindow().menuOpenings_;
        // This records the selection at the moment mnuCancel runs, which shows whether the right
        // press changed the selection before the menu opened.
        h.mainWindow().onMenuItem("mnuCancel", [&] { selectedAtMenu = h.list().selectedPosition(); });
        // A menu pick is arranged only for the cases that expect a menu.
        if (c.selectedAtMenu)
            h.windows.whenMenu("mnuCancel");
        h.listView().press(c.button, c.rowUnder);
        EXPECT_EQ(h.mainWindow().menuOpenings_ > openings, c.selectedAtMenu.has_value()) << c.button;
        EXPECT_EQ(selectedAtMenu, c.selectedAtMenu) << c.button;
        EXPECT_EQ(h.list().selectedPosition(), c.selectedAfter) << c.button;
    }
}

TEST_F(ListInteraction, DeleteKeyRunsTheDeleteCommand)
{
    h.list().select(0);
    // With a row selected, Delete shows one confirmation box titled "Delete file?".
    h.listView().key(platform::KeyCode::Delete);
    ASSERT_EQ(h.messages.shown_.size(), 1u);
    EXPECT_EQ(h.messages.shown_[0].title, "Delete file?");

    h.list().clear(); // on an empty list it does nothing and asks nothing
    h.listView().key(platform::KeyCode::Delete);
    EXPECT_EQ(h.messages.shown_.size(), 1u);
}

} // namespace
} // namespace tunelode
