#pragma once

#include "list/row_store.h"
#include "platform/collator.h"
#include "platform/file_actions.h"
#include "platform/list_view.h"
#include "platform/row_sink.h"
#include "platform/ui_thread.h"
#include "text/folder_text.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tunelode::list {

class SortWorker;

// One sort asked for: by a column, in a direction, of the list's first rows,
// those it held when the sort was asked for.
struct SortRequest {
    int column = 0;
    bool descending = false;
    std::size_t rows = 0;
};

// The main window's rows, selection and sort state. The scan engine appends
// to it, the list view shows it, and the commands read and remove its rows.
class FileList final : public platform::RowSink, public platform::ListViewModel {
public:
    // Sorts run on a thread of their own and report to `uiThread`.
    FileList(const platform::Collator& collator, platform::UiThread& uiThread);
    ~FileList() override;
    FileList(const FileList&) = delete;
    FileList& operator=(const FileList&) = delete;

    // RowSink
    std::size_t rowCount() const override { return shown_.size(); }
    // The new row's key is the number of rows added since the list was last
    // emptied: the row count, unless rows were removed since, and never one
    // the list still holds.
    std::size_t addRow(std::string text, std::string nativeName, std::uint64_t fileId) override;
    void setSizeText(std::size_t position, std::string text) override;
    void setFolder(std::size_t position, platform::FolderRef folder) override;

    // ListViewModel. A folder cell's text stays valid for the next 15 cells
    // of other folders asked for.
    std::string_view cell(std::size_t position, int column) const override;
    std::optional<std::size_t> selectedPosition() const override { return selected_; }
    void select(std::optional<std::size_t> position) override;
    std::optional<platform::SortIndicator> sortIndicator() const override { return shownSort_; }
    void setObserver(platform::ListViewObserver* observer) override { observer_ = observer; }

    const Row& row(std::size_t position) const { return rows_[shown_.at(position)]; }
    const Row* selectedRow() const { return selected_ ? &row(*selected_) : nullptr; }
    std::string keyText(std::size_t position) const { return "k" + std::to_string(row(position).key); }

    // A sort under way goes on; it leaves the row out.
    void removeAt(std::size_t position);
    // Drops the sorts under way too.
    void clear();

    // The drive whose walk listed the rows: every walk starts on the emptied
    // list and sets it first, so all rows lie below that drive's root.
    void setDrive(platform::DriveEntry drive) { drive_ = std::move(drive); }
    // Where a row's file lies, for acting on it: below the root of the drive
    // that was walked, never below a mount found afresh for its letter.
    platform::FileLocation location(const Row& row) const;

    // The sort state: the sorting switch, column 0..2, direction 0 ascending
    // or 1 descending. It changes at once; the rows and the sort indicator
    // follow when a sort has completed.
    bool sorted() const { return sorting_; }
    int sortColumn() const { return sortColumn_; }
    int sortDirection() const { return sortDirection_; }
    void setSortColumn(int column) { sortColumn_ = static_cast<std::int16_t>(column); }
    void setSortDirection(int direction) { sortDirection_ = direction; }
    // Turns sorting on and orders the rows there are now by the sort state,
    // on a thread of its own, after the sorts asked for before. The rows show
    // the new order, all at once, when a later event of the user-interface
    // thread finds it complete; until then every position means the row
    // shown there. Rows appended meanwhile stay at the end.
    void sortRows();
    // True until every sort asked for is shown.
    bool sortPending() const { return sortRunning_ || !sortsWaiting_.empty(); }

private:
    void startNextSort();
    void sortDone(std::uint64_t sortId);
    void notifyReset();
    const std::string& folderText(const platform::Folder& folder) const;

    const platform::Collator& collator_;
    platform::DriveEntry drive_;
    // Every row added since the list was emptied, in the order added. A
    // removed row is blanked and keeps its place.
    RowStore rows_;
    // The rows as shown: for each position, the row's place in rows_. A
    // sort, or a removal, changes only this.
    std::vector<std::uint32_t> shown_;
    std::uint64_t nextKey_ = 0;
    std::optional<std::size_t> selected_;
    std::int16_t sortColumn_ = 0;
    int sortDirection_ = 1; // descending, so the first header click sorts ascending
    bool sorting_ = false;
    std::optional<platform::SortIndicator> shownSort_;
    platform::UiThread& uiThread_;
    std::unique_ptr<SortWorker> sortRunning_;
    std::size_t sortRunningRows_ = 0;              // the first positions shown hold the rows it sorts
    std::vector<std::uint32_t> removedDuringSort_; // places, emptied when it ends
    std::deque<SortRequest> sortsWaiting_;
    std::uint64_t sortId_ = 0; // of the running sort: a stopped one's late report is not taken
    // What a completed sort posts reaches the list through this, and nothing
    // once the list is gone.
    std::shared_ptr<FileList*> self_ = std::make_shared<FileList*>(this);
    platform::ListViewObserver* observer_ = nullptr;
    // Folder texts built for cells lately: a view asks for the rows it shows,
    // which share few folders.
    mutable std::array<std::pair<const platform::Folder*, std::string>, 16> folderTexts_;
    mutable std::size_t nextFolderText_ = 0;
};

} // namespace tunelode::list
