// The list's sorts: asked for on the user-interface thread, computed one
// after another on a worker thread, and shown each when complete; a sort
// asked for again, by the same column, before its turn is asked for once.
#include "list/file_list.h"

#include "list/sort_worker.h"

#include <algorithm>

namespace tunelode::list {

void FileList::sortRows()
{
    sorting_ = true;
    const SortRequest request{sortColumn_, sortDirection_ == 1, shown_.size()};
    // A sort by the column of the sort waiting last leaves rows of equal
    // keys in the order that one gives them: the later sort alone makes the
    // same order, so clicks on one header while a sort runs make one sort.
    if (!sortsWaiting_.empty() && sortsWaiting_.back().column == request.column)
        sortsWaiting_.back() = request;
    else
        sortsWaiting_.push_back(request);
    startNextSort();
}

void FileList::startNextSort()
{
    if (sortRunning_ || sortsWaiting_.empty())
        return;
    const SortRequest request = sortsWaiting_.front();
    sortsWaiting_.pop_front();
    std::vector<std::uint32_t> places(shown_.begin(),
                                      shown_.begin() + static_cast<std::ptrdiff_t>(request.rows));
    const std::uint64_t id = ++sortId_;
    std::function<void()> report = [list = std::weak_ptr<FileList*>(self_), id] {
        if (const std::shared_ptr<FileList*> alive = list.lock())
            (*alive)->sortDone(id);
    };
    sortRunningRows_ = request.rows;
    sortRunning_ = std::make_unique<SortWorker>(rows_.blocks(), std::move(places), request, collator_,
                                                [&uiThread = uiThread_, report] { uiThread.post(report); });
}

// Only the positions change: the sorted rows, less those removed meanwhile,
// then the rows after them as they are. The selection follows its row.
void FileList::sortDone(std::uint64_t sortId)
{
    if (!sortRunning_ || sortId != sortId_)
        return; // stopped since
    const SortRequest request = sortRunning_->request();
    std::vector<std::uint32_t> shown = sortRunning_->takeOrder();
    sortRunning_.reset();
    if (!removedDuringSort_.empty()) {
        std::sort(removedDuringSort_.begin(), removedDuringSort_.end());
        std::erase_if(shown, [this](std::uint32_t place) {
            return std::binary_search(removedDuringSort_.begin(), removedDuringSort_.end(), place);
        });
        for (const std::uint32_t place : removedDuringSort_)
            rows_.blank(place);
        removedDuringSort_.clear();
    }
    if (selected_ && *selected_ < shown.size())
        selected_ = static_cast<std::size_t>(std::find(shown.begin(), shown.end(), shown_[*selected_]) -
                                             shown.begin());
    shown.insert(shown.end(), shown_.begin() + static_cast<std::ptrdiff_t>(sortRunningRows_), shown_.end());
    shown_ = std::move(shown);
    shownSort_ = platform::SortIndicator{request.column, request.descending};
    startNextSort();
    notifyReset();
}

} // namespace tunelode::list
