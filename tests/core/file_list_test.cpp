/*
 * Tests FileList on its own, with a fake collator and a queued UI thread standing in for the
 * window's thread. The add helper fills a row's name, size text and folder. Sorting finishes only
 * once its queued task runs, so finishSorts runs tasks until no sort is pending. The tests cover
 * row keys, whole rows moving in a sort, the selection following its row, removal, and paths built
 * from the folder and the two forms of a name.
 */
#include "list/file_list.h"
#include "tests/fakes/fake_services.h"
#include "tests/fakes/queued_ui_thread.h"

#include <gtest/gtest.h>

#include <memory>

namespace tunelode::list {
namespace {

class FileListTest : public ::testing::Test {
protected:
    void add(const std::string& name, const std::string& size, const std::string& folder = "C:\\Music")
    {
        // The name is passed both as the shown text and as the native name.
        const std::size_t at = list.addRow(name, name, 0);
        list.setSizeText(at, size);
        list.setFolder(at, folderAt(folder));
    }
    // The folder whose text is `text` ("C:\Music").
    static platform::FolderRef folderAt(const std::string& text)
    {
        platform::FolderRef folder = platform::Folder::root(text.at(0), "/");
        for (std::size_t at = text.find('\\'); at != std::string::npos;) {
            const std::size_t next = text.find('\\', at + 1);
            folder = platform::Folder::child(folder, text.substr(at + 1, next - at - 1));
            at = next;
        }
        return folder;
    }
    std::vector<std::string> column(int c) const
    {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < list.rowCount(); ++i)
            out.emplace_back(list.cell(i, c));
        return out;
    }

    void finishSorts()
    {
        // It also stops when waitAndRun returns false, so the loop has an end even if a sort stays
        // pending.
        while (list.sortPending() && uiThread.waitAndRun()) {
        }
    }

    fakes::FakeCollator collator;
    fakes::QueuedUiThread uiThread;
    // Declared after the collator and the UI thread, the list is built after them and destroyed
    // before them.
    FileList list{collator, uiThread};
};

TEST_F(FileListTest, KeysFollowTheRowCountAndNeverRepeatAfterARemoval)
{
    add("a.mp3", "1 Mb");
    add("b.mp3", "1 Mb");
    add("c.mp3", "1 Mb");
    // Keys are "k" plus the row count at the time of the add: a, b and c get k0, k1 and k2.
    EXPECT_EQ(list.keyText(2), "k2");
    list.removeAt(0);
    add("d.mp3", "1 Mb"); // the row count is 2 again, but k2 is taken
    // After clear, numbering starts again from k0.
    EXPECT_EQ(list.keyText(2), "k3");
    list.clear();
    add("e.mp3", "1 Mb");
    EXPECT_EQ(list.keyText(0), "k0");
}

TEST_F(FileListTest, SortMovesWholeRowsAndTheSelectionFollowsItsRow)
{
    add("b.mp3", "10.25 Mb", "C:\\B");
    add("A.mp3", "9.5 Mb", "C:\\a");
    add("c.mp3", "2 Mb", "C:\\c");
    list.select(2);

    list.setSortColumn(2);
    list.setSortDirection(0);
    // Size column, direction 0: the text "10.25 Mb" sorts before "2 Mb" and "9.5 Mb", character by
    // character. The selected c.mp3 moves from 2 to 1.
    list.sortRows();
    finishSorts();
    EXPECT_EQ(column(2), (std::vector<std::string>{"10.25 Mb", "2 Mb", "9.5 Mb"})); // as text
    EXPECT_EQ(column(0), (std::vector<std::string>{"b.mp3", "c.mp3", "A.mp3"}));
    EXPECT_EQ(list.selectedRow()->text(), "c.mp3");

    list.setSortColumn(0);
    list.setSortDirection(1);
    // Direction 1 on names gives c, b, A: descending, with A ranked as a.
    list.sortRows();
    finishSorts();
    EXPECT_EQ(column(0), (std::vector<std::string>{"c.mp3", "b.mp3", "A.mp3"})); // case ignored
    EXPECT_EQ(list.selectedRow()->text(), "c.mp3");
}

TEST_F(FileListTest, RemovingShiftsTheSelectionOrClearsIt)
{
    add("a.mp3", "1 Mb");
    add("b.mp3", "1 Mb");
    add("c.mp3", "1 Mb");
    list.select(2);
    // c.mp3 moves from 2 to 1 when the row above it goes; removing the selected row itself leaves
    // no selection.
    list.removeAt(0);
    EXPECT_EQ(list.selectedPosition(), 1u);
    list.removeAt(1);
    EXPECT_EQ(list.selectedRow(), nullptr);
}

TEST_F(FileListTest, PathsComeFromTheFolderAndTheNativeName)
{
    // The shown text and the native name differ in their bytes. fullPath joins the upper-case
    // drive with the text using a backslash, and nativePath joins the folder's "/" with the native
    // bytes.
    const std::size_t at = list.addRow("a\xEF\xBF\xBD.mp3", "a\xE9.mp3", 0);
    list.setFolder(at, platform::Folder::root('c', "/"));
    EXPECT_EQ(list.row(at).fullPath(), "C:\\a\xEF\xBF\xBD.mp3");
    EXPECT_EQ(list.row(at).nativePath(), "/a\xE9.mp3");
}

TEST_F(FileListTest, NamesOfAnyLengthKeepTheirTextAndNativeForm)
{
    struct Case {
        std::string text, native;
    };
    const std::vector<Case> cases = {
        {"same.mp3", "same.mp3"},
        {"", ""},
        {"a\xEF\xBF\xBD", "a\xE9"},
        {std::string(127, 't'), std::string(128, 'n')},       // lengths in one and two bytes
        {std::string(20'000, 't'), std::string(16'384, 'n')}, // and in three
        {std::string(300, 'x'), std::string(300, 'x')},
    };
    const platform::FolderRef root = platform::Folder::root('c', "/");
    for (const Case& c : cases) {
        const std::size_t at = list.addRow(c.text, c.native, 0);
        list.setFolder(at, root);
        // Each row's size text carries its own index, so a cell read from the wrong row would
        // show.
        list.setSizeText(at, std::to_string(at) + " Mb");
    }
    for (std::size_t at = 0; at < cases.size(); ++at) {
        EXPECT_EQ(list.cell(at, 0), cases[at].text) << at;
        EXPECT_EQ(list.cell(at, 2), std::to_string(at) + " Mb");
        EXPECT_EQ(list.row(at).nativePath(), "/" + cases[at].native) << at;
        EXPECT_EQ(list.row(at).fullPath(), "C:\\" + cases[at].text) << at;
    }
}

} // namespace
} // namespace tunelode::list
