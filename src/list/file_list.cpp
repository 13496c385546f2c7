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
    case 1: return r.folder ? std::string_view(FolderText(r.folder)) : std::string_view();
    default: return r.sizeText;
    }
}

const std::string& FileList::FolderText(const platform::FolderRef& folder) const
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
    nextKey_ = 0;
    selected_.reset();
    notifyReset();
}

void FileList::sortRows()
{
    sorting_ = true;
    // One collation key per row, or for the folder column one per folder,
    // which all of the folder's rows refer to.
    std::vector<std::string> keys;
    std::vector<std::uint32_t> keyOf(rows_.size());
    if (sortColumn_ == 1) {
        std::unordered_map<const platform::Folder*, std::uint32_t> folderKeys;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const platform::Folder* folder = rows_[i].folder.get();
            auto [it, fresh] = folderKeys.try_emplace(folder, static_cast<std::uint32_t>(keys.size()));
            if (fresh)
                keys.push_back(collator_.sortKey(folder ? text::FolderText(*folder) : std::string()));
            keyOf[i] = it->second;
        }
    } else {
        keys.reserve(rows_.size());
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            keys.push_back(collator_.sortKey(cell(i, sortColumn_)));
            keyOf[i] = static_cast<std::uint32_t>(i);
        }
    }
    std::vector<std::size_t> order(rows_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const bool descending = sortDirection_ == 1;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const std::string& keyA = keys[keyOf[a]];
        const std::string& keyB = keys[keyOf[b]];
        return descending ? keyB < keyA : keyA < keyB;
    });
    keys = {};
    keyOf = {};

    if (selected_) {
        selected_ =
            static_cast<std::size_t>(std::find(order.begin(), order.end(), *selected_) - order.begin());
    }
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
            order[at] = at;
            at = from;
        }
        rows_[at] = std::move(held);
        order[at] = at;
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
