/*
 * Keeps the rows in two layers: rows_ holds every row added since the last clear, and shown_ maps
 * each display position to a place in rows_, so sorting and removal change only shown_. Positions
 * from the view and the commands index shown_. A removal while a sort runs puts off blanking the
 * row and shrinks the row counts of the running and waiting sorts. Clear drops every sort and
 * resets all state before telling the observer.
 */
#include "list/file_list.h"

#include "list/sort_worker.h"

namespace tunelode::list {

FileList::FileList(const platform::Collator& collator, platform::UiThread& uiThread)
    : collator_(collator), uiThread_(uiThread)
{
}

FileList::~FileList()
{
    // The sort worker goes before any other member, self_ and rows_ included.
    sortRunning_.reset(); // before any row goes
}

std::size_t FileList::addRow(std::string text, std::string nativeName, std::uint64_t /*fileId*/)
{
    // The row goes at the end of both layers: with 3 rows shown, the new row's position is 3.
    shown_.push_back(rows_.add(text, nativeName, nextKey_++));
    if (observer_)
        observer_->rowsAppended();
    return shown_.size() - 1;
}

platform::FileLocation FileList::location(const Row& row) const
{
    const std::string path = row.nativePath();
    if (drive_.root.empty() || !path.starts_with(drive_.root))
        return {drive_, {}}; // leads nowhere: acting on it fails
    // With root "/mnt/d", the path "/mnt/d/music/a.mp3" gives "/music/a.mp3".
    return {drive_, path.substr(drive_.root.size())};
}

void FileList::setSizeText(std::size_t position, std::string text)
{
    // shown_.at throws std::out_of_range for a position past the end.
    rows_.setSizeText(shown_.at(position), std::move(text));
}

void FileList::setFolder(std::size_t position, platform::FolderRef folder)
{
    rows_.setFolder(shown_.at(position), std::move(folder));
}

std::string_view FileList::cell(std::size_t position, int column) const
{
    const Row& r = row(position);
    switch (column) {
    case 0: return r.text();
    case 1: return r.folder ? std::string_view(folderText(*r.folder)) : std::string_view();
    default: return r.sizeText();
    }
}

const std::string& FileList::folderText(const platform::Folder& folder) const
{
    // A linear search over the 16 slots by folder address; a hit needs no rebuild.
    for (const auto& [shown, text] : folderTexts_) {
        if (shown == &folder)
            return text;
    }
    auto& slot = folderTexts_[nextFolderText_];
    // A miss overwrites slots in turn, slot 0 following slot 15, so a text outlives the next 15
    // misses.
    nextFolderText_ = (nextFolderText_ + 1) % folderTexts_.size();
    slot = {&folder, text::FolderText(folder)};
    return slot.second;
}

void FileList::select(std::optional<std::size_t> position)
{
    // A position past the end counts as no selection, and an unchanged selection sends no notice.
    if (position && *position >= shown_.size())
        position.reset();
    if (position == selected_)
        return;
    selected_ = position;
    if (observer_)
        observer_->selectionChanged();
}

void FileList::removeAt(std::size_t position)
{
    const std::uint32_t place = shown_.at(position);
    shown_.erase(shown_.begin() + static_cast<std::ptrdiff_t>(position));
    // A running sort may be reading the row: it is emptied when the sort ends.
    if (sortRunning_)
        removedDuringSort_.push_back(place);
    else
        rows_.blank(place);
    // The running sort covers the first sortRunningRows_ positions; removing one of them keeps
    // that count matching shown_.
    if (sortRunning_ && position < sortRunningRows_)
        --sortRunningRows_;
    for (SortRequest& waiting : sortsWaiting_) {
        if (position < waiting.rows)
            --waiting.rows;
    }
    // With position 5 selected, removing position 2 moves the selection to 4; removing position 5
    // clears it.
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
    sortRunning_.reset();
    sortsWaiting_.clear();
    removedDuringSort_.clear();
    // Empty, the list is in the order asked for.
    if (sorting_)
        shownSort_ = platform::SortIndicator{sortColumn_, sortDirection_ == 1};
    rows_.clear();
    folderTexts_ = {}; // their folders may be gone
    shown_ = {};
    // Keys restart at 0, so a key is unique only between clears.
    nextKey_ = 0;
    selected_.reset();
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
