// Sorts run on a worker thread and show when complete: what the list shows
// meanwhile, and what a click, a delete, a clear or the list's end does to a
// sort under way. A completion runs only when the test runs what was posted,
// as the user-interface thread would at its next event.
#include "list/file_list.h"
#include "tests/fakes/app_harness.h"
#include "tests/fakes/fake_services.h"
#include "tests/fakes/queued_ui_thread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

namespace tunelode::list {
namespace {

using Indicator = platform::SortIndicator;

class ListSorting : public ::testing::Test {
protected:
    void add(const std::string& name, const std::string& size = "1 Mb")
    {
        const std::size_t at = list->addRow(name, name, 0);
        list->setSizeText(at, size);
        list->setFolder(at, platform::Folder::root('c', "/"));
    }
    void sortBy(int column, int direction)
    {
        list->setSortColumn(column);
        list->setSortDirection(direction);
        list->sortRows();
    }
    // Runs the next completion posted.
    void showNextSort() { ASSERT_TRUE(uiThread.waitAndRun()); }
    void finishSorts()
    {
        while (list->sortPending() && uiThread.waitAndRun()) {
        }
        EXPECT_FALSE(list->sortPending());
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < list->rowCount(); ++i)
            out.emplace_back(list->cell(i, 0));
        return out;
    }

    fakes::FakeCollator collator;
    fakes::QueuedUiThread uiThread;
    std::unique_ptr<FileList> list = std::make_unique<FileList>(collator, uiThread);
};

// Each click's sort works on the order the one before it left: equal sizes
// keep the name order of the first sort, as when each click sorted at once.
TEST_F(ListSorting, SortsAskedForTogetherShowOneAfterAnotherEachOnTheOrderBefore)
{
    add("d.mp3", "2 Mb");
    add("b.mp3", "1 Mb");
    add("c.mp3", "2 Mb");
    add("a.mp3", "1 Mb");
    sortBy(0, 0);
    sortBy(2, 1);
    // The sort state is the last one asked for at once; what is shown waits.
    EXPECT_EQ(list->sortColumn(), 2);
    EXPECT_EQ(list->sortDirection(), 1);
    EXPECT_EQ(list->sortIndicator(), std::nullopt);
    EXPECT_EQ(names(), (std::vector<std::string>{"d.mp3", "b.mp3", "c.mp3", "a.mp3"}));

    showNextSort();
    EXPECT_EQ(names(), (std::vector<std::string>{"a.mp3", "b.mp3", "c.mp3", "d.mp3"}));
    EXPECT_EQ(list->sortIndicator(), (Indicator{0, false}));
    EXPECT_TRUE(list->sortPending());
    finishSorts();
    EXPECT_EQ(names(), (std::vector<std::string>{"c.mp3", "d.mp3", "a.mp3", "b.mp3"}));
    EXPECT_EQ(list->sortIndicator(), (Indicator{2, true}));
}

TEST_F(ListSorting, TheSelectionFollowsItsRowWhenTheOrderShows)
{
    for (const char* name : {"c.mp3", "a.mp3", "b.mp3"})
        add(name);
    list->select(0);
    sortBy(0, 0);
    EXPECT_EQ(list->selectedPosition(), 0u);
    finishSorts();
    EXPECT_EQ(list->selectedPosition(), 2u);
    EXPECT_EQ(list->selectedRow()->text(), "c.mp3");
}

// A delete acts on the row shown at its position; the sort goes on with the
// rest, and a row appended after the sort was asked for stays at the end.
TEST_F(ListSorting, ADeleteDuringASortRemovesTheShownRowAndTheSortGoesOn)
{
    for (const char* name : {"c.mp3", "a.mp3", "d.mp3", "b.mp3"})
        add(name);
    sortBy(0, 0);
    add("0.mp3");
    list->removeAt(2); // d.mp3, as shown
    list->removeAt(0); // c.mp3
    finishSorts();
    EXPECT_EQ(names(), (std::vector<std::string>{"a.mp3", "b.mp3", "0.mp3"}));
    EXPECT_EQ(list->sortIndicator(), (Indicator{0, false}));
}

TEST_F(ListSorting, AClearDropsTheSortsUnderWayAndTheEmptyListShowsTheSortState)
{
    for (const char* name : {"c.mp3", "a.mp3", "b.mp3"})
        add(name);
    sortBy(0, 0);
    sortBy(0, 1);
    list->clear();
    EXPECT_FALSE(list->sortPending());
    EXPECT_EQ(list->sortIndicator(), (Indicator{0, true}));
    add("y.mp3");
    add("z.mp3");
    uiThread.runPosted(); // a completion posted before the clear changes nothing
    EXPECT_EQ(names(), (std::vector<std::string>{"y.mp3", "z.mp3"}));
}

// The worker stops and is joined before the rows go; what it may have posted
// reaches nothing.
TEST_F(ListSorting, TheListEndsDuringASortWithoutWaitingForIt)
{
    for (int i = 0; i < 50'000; ++i)
        add("Track " + std::to_string(i * 7919 % 50'000) + ".mp3");
    sortBy(0, 0);
    list.reset();
    uiThread.runPosted();
}

// Random clicks, deletes, appends, clears and completions against the list
// sorted at once at each click: once every sort has shown, the rows, their
// order and the selection are the same.
TEST_F(ListSorting, AnyMixOfClicksDeletesAndAppendsEndsAsSortingAtOnceWould)
{
    struct Model {
        std::string name, size;
    };
    std::mt19937 random(13);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        list = std::make_unique<FileList>(collator, uiThread);
        std::vector<Model> model;
        std::optional<std::string> selected;
        int appended = 0;
        const auto append = [&] {
            // Few distinct sizes and one folder, so that equal keys are common.
            Model row{"T" + std::to_string(random() % 40) + (random() % 2 ? ".mp3" : ".MP3"),
                      std::to_string(random() % 5) + " Mb"};
            row.name += "#" + std::to_string(appended++); // tells the rows apart
            add(row.name, row.size);
            model.push_back(row);
        };
        for (int i = 0; i < 300; ++i)
            append();
        for (int step = 0; step < 60; ++step) {
            switch (random() % 6) {
            case 0:
                for (int i = 0; i < 20; ++i)
                    append();
                break;
            case 1: {
                const int column = static_cast<int>(random() % 3), direction = static_cast<int>(random() % 2);
                sortBy(column, direction);
                const auto key = [&](const Model& row) {
                    return collator.sortKey(column == 2 ? row.size : column == 0 ? row.name : "C:");
                };
                std::stable_sort(model.begin(), model.end(), [&](const Model& a, const Model& b) {
                    return direction == 1 ? key(b) < key(a) : key(a) < key(b);
                });
                break;
            }
            case 2:
                if (!model.empty()) {
                    const std::size_t at = random() % list->rowCount();
                    const std::string name(list->row(at).text());
                    list->removeAt(at);
                    model.erase(std::find_if(model.begin(), model.end(),
                                             [&](const Model& row) { return row.name == name; }));
                }
                break;
            case 3:
                if (list->rowCount() > 0) {
                    list->select(random() % list->rowCount());
                    selected = std::string(list->selectedRow()->text());
                }
                break;
            case 4: uiThread.runPosted(); break;
            default:
                if (random() % 8 == 0) {
                    list->clear();
                    model.clear();
                    selected.reset();
                }
            }
            if (selected && std::none_of(model.begin(), model.end(),
                                         [&](const Model& row) { return row.name == *selected; }))
                selected.reset();
        }
        finishSorts();
        std::vector<std::string> expected;
        for (const Model& row : model)
            expected.push_back(row.name);
        ASSERT_EQ(names(), expected);
        EXPECT_EQ(list->selectedRow() ? std::optional(std::string(list->selectedRow()->text()))
                                      : std::nullopt,
                  selected);
    }
}

// The window logic: a header click while a scan runs sorts the rows listed
// so far; the scan's end sorts them all again.
TEST(MainSorting, AClickDuringAScanSortsTheRowsSoFarAndTheScanEndSortsThemAll)
{
    fakes::AppHarness h;
    for (const char* name : {"e.mp3", "c.mp3", "a.mp3", "d.mp3", "b.mp3"})
        h.addFile(name, 1000);
    h.start();
    h.listView().clickHeader(1);
    h.finishSorts();
    const auto ascending = std::vector<std::string>{"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3"};
    ASSERT_EQ(h.column(0), ascending);

    std::vector<std::string> shownMidScan;
    h.pump.at(3, [&] {
        h.listView().clickHeader(1); // descending now, over the rows listed so far
        h.finishSorts();
        shownMidScan = h.column(0);
    });
    h.windows.whenMenu("mnuScan");
    h.listView().press(platform::MouseButton::Right);
    EXPECT_EQ(shownMidScan.size(), 3u);
    EXPECT_TRUE(std::is_sorted(shownMidScan.rbegin(), shownMidScan.rend()));
    h.finishSorts();
    EXPECT_EQ(h.column(0), std::vector<std::string>(ascending.rbegin(), ascending.rend()));
    EXPECT_EQ(h.list().sortIndicator(), (Indicator{0, true}));
}

} // namespace
} // namespace tunelode::list
