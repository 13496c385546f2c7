#include "list/file_list.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace tunelode::list {

FileList::FileList(const platform::Collator& collator) : collator_(collator) {}

std::size_t FileList::addRow(std::uint64_t keyNumber, std::string text, std::string nativeName)
{
    Row row;
    row.key = keyNumber;
    row.text = std::move(text);
    if (nativeName != row.text)
        row.nativeName = std::move(nativeName); // most names are text already
    rows_.push_back(std::move(row));
    nextKey_ = std::max(nextKey_, keyNumber + 1);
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
    rows_.at(position).sizeText = std::move(text);
}

void FileList::setFolder(std::size_t position, platform::FolderRef folder)
{
    rows_.at(position).folder = std::move(folder);
}

std::string_view FileList::cell(std::size_t position, int column) const
{
    const Row& r = rows_.at(position);
    switch (column) {
    case 0: return r.text;
    case 1: return r.folder ? std::string_view(r.folder->text) : std::string_view();
    default: return r.sizeText;
    }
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
    nextKey_ = 0;
    selected_.reset();
    notifyReset();
}

void FileList::sortRows()
{
    sorting_ = true;
    // One collation key per row, and one per folder for the folder column:
    // a folder's rows share its text.
    std::vector<std::string> keys(rows_.size());
    std::unordered_map<const platform::Folder*, std::string> folderKeys;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& r = rows_[i];
        if (sortColumn_ == 1 && r.folder) {
            auto [it, fresh] = folderKeys.try_emplace(r.folder.get());
            if (fresh)
                it->second = collator_.sortKey(r.folder->text);
            keys[i] = it->second;
        } else {
            keys[i] = collator_.sortKey(cell(i, sortColumn_));
        }
    }
    std::vector<std::size_t> order(rows_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const bool descending = sortDirection_ == 1;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return descending ? keys[b] < keys[a] : keys[a] < keys[b];
    });

    std::vector<Row> sortedRows;
    sortedRows.reserve(rows_.size());
    std::optional<std::size_t> newSelected;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (selected_ == order[i])
            newSelected = i;
        sortedRows.push_back(std::move(rows_[order[i]]));
    }
    rows_ = std::move(sortedRows);
    selected_ = newSelected;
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
