// The list's sorts: asked for on the user-interface thread, computed one
// after another on a worker thread, and shown each when complete.
#include "list/file_list.h"

#include "list/sort_worker.h"

#include <algorithm>

namespace tunelode::list {

void FileList::sortRows()
{
    sorting_ = true;
    sortsWaiting_.push_back({sortColumn_, sortDirection_ == 1, rows_.size()});
    startNextSort();
}

void FileList::startNextSort()
{
    if (sortRunning_ || sortsWaiting_.empty())
        return;
    const SortRequest request = sortsWaiting_.front();
    sortsWaiting_.pop_front();
    std::vector<const Row*> rows(request.rows);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = &rows_[i];
    const std::uint64_t id = ++sortId_;
    std::function<void()> report = [list = std::weak_ptr<FileList*>(self_), id] {
        if (const std::shared_ptr<FileList*> alive = list.lock())
            (*alive)->sortDone(id);
    };
    sortRunning_ = std::make_unique<SortWorker>(std::move(rows), request, collator_,
                                                [&uiThread = uiThread_, report] { uiThread.post(report); });
}

void FileList::sortDone(std::uint64_t sortId)
{
    if (!sortRunning_ || sortId != sortId_)
        return; // stopped since
    const SortRequest request = sortRunning_->request();
    std::vector<std::uint32_t> order = sortRunning_->takeOrder();
    sortRunning_.reset();
    applyOrder(std::move(order));
    shownSort_ = platform::SortIndicator{request.column, request.descending};
    startNextSort();
    notifyReset();
}

// Rows move into place along the permutation's cycles, so that they are
// never held twice; the selection follows its row.
void FileList::applyOrder(std::vector<std::uint32_t> order)
{
    if (selected_ && *selected_ < order.size())
        selected_ =
            static_cast<std::size_t>(std::find(order.begin(), order.end(), *selected_) - order.begin());
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (order[start] == start)
            continue;
        Row held = std::move(rows_[start]);
        std::size_t at = start;
        while (order[at] != start) {
            const std::size_t from = order[at];
            rows_[at] = std::move(rows_[from]);
            order[at] = static_cast<std::uint32_t>(at);
            at = from;
        }
        rows_[at] = std::move(held);
        order[at] = static_cast<std::uint32_t>(at);
    }
}

} // namespace tunelode::list
