#include "list/file_list.h"

#include "list/sort_order.h"

#include <algorithm>
#include <atomic>

namespace tunelode::list {

FileList::FileList(const platform::Collator& collator) : collator_(collator) {}

std::size_t FileList::addRow(std::string text, std::string nativeName)
{
    Row row(text, nativeName);
    row.key = nextKey_++;
    rows_.push_back(std::move(row));
    if (observer_)
        observer_->rowsAppended();
    return rows_.size() - 1;
}

platform::FileLocation FileList::location(const Row& row) const
{
    const std::string path = row.nativePath();
    if (drive_.root.empty() || !path.starts_with(drive_.root))
        return {drive_, {}}; // leads nowhere: acting on it fails
    return {drive_, path.substr(drive_.root.size())};
}

void FileList::setSizeText(std::size_t position, std::string text)
{
    rows_.at(position).size = &*sizeTexts_.insert(std::move(text)).first;
}

void FileList::setFolder(std::size_t position, platform::FolderRef folder)
{
    rows_.at(position).folder = std::move(folder);
}

std::string_view FileList::cell(std::size_t position, int column) const
{
    const Row& r = rows_.at(position);
    switch (column) {
    case 0: return r.text();
    case 1: return r.folder ? std::string_view(folderText(r.folder)) : std::string_view();
    default: return r.sizeText();
    }
}

const std::string& FileList::folderText(const platform::FolderRef& folder) const
{
    for (const auto& [shown, text] : folderTexts_) {
        if (shown == folder)
            return text;
    }
    auto& slot = folderTexts_[nextFolderText_];
    nextFolderText_ = (nextFolderText_ + 1) % folderTexts_.size();
    slot = {folder, text::FolderText(*folder)};
    return slot.second;
}

void FileList::select(std::optional<std::size_t> position)
{
    if (position && *position >= rows_.size())
        position.reset();
    if (position == selected_)
        return;
    selected_ = position;
    if (observer_)
        observer_->selectionChanged();
}

void FileList::removeAt(std::size_t position)
{
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(position));
    if (selected_) {
        if (*selected_ == position)
            selected_.reset();
        else if (*selected_ > position)
            --*selected_;
    }
    if (observer_)
        observer_->rowRemoved(position);
}

void FileList::clear()
{
    rows_.clear();
    rows_.shrink_to_fit();
    sizeTexts_.clear();
    nextKey_ = 0;
    selected_.reset();
    notifyReset();
}

void FileList::sortRows()
{
    sorting_ = true;
    std::vector<const Row*> rows(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows[i] = &rows_[i];
    const std::atomic<bool> never{false};
    std::vector<std::uint32_t> order = SortOrder(rows, sortColumn_, sortDirection_ == 1, collator_, never);
    rows = {};
    if (selected_)
        selected_ =
            static_cast<std::size_t>(std::find(order.begin(), order.end(), *selected_) - order.begin());
    // Rows move into place along the permutation's cycles, so the rows are
    // never held twice.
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
    notifyReset();
}

void FileList::notifyReset()
{
    if (!observer_)
        return;
    observer_->reset();
    observer_->sortIndicatorChanged();
}

} // namespace tunelode::list
