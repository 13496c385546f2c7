#include "list/file_list.h"

#include <algorithm>
#include <string_view>
#include <thread>
#include <unordered_map>

namespace tunelode::list {

FileList::FileList(const platform::Collator& collator) : collator_(collator) {}

std::size_t FileList::addRow(std::string text, std::string nativeName)
{
    Row row;
    row.key = nextKey_++;
    row.text = std::move(text);
    if (nativeName != row.text)
        row.nativeName = std::move(nativeName); // most names are text already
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

namespace {

// What a sort compares for one row: 16 bytes of its key in two numbers,
// from where the keys first differ (most comparisons end there), then the
// whole key, then the row's place before the sort, so that equal keys keep
// their order.
struct SortEntry {
    std::uint64_t head[2];
    std::uint32_t key;
    std::uint32_t row;
};

std::uint64_t KeyBytes(const std::string& key, std::size_t from)
{
    std::uint64_t bytes = 0;
    for (std::size_t i = from; i < from + 8; ++i)
        bytes = bytes << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return bytes;
}

// Runs `work(begin, end)` over [0, count) in a few slices at once.
template <class Work> void InSlices(std::size_t count, Work work)
{
    const std::size_t slices =
        count < 20'000 ? 1 : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::vector<std::thread> helpers;
    const std::size_t step = (count + slices - 1) / slices;
    for (std::size_t begin = step; begin < count; begin += step)
        helpers.emplace_back([&work, begin, step, count] { work(begin, std::min(count, begin + step)); });
    work(0, std::min(count, step));
    for (std::thread& helper : helpers)
        helper.join();
}

} // namespace

void FileList::sortRows()
{
    sorting_ = true;
    // The key of each distinct cell text once: the rows of a folder share its
    // text, and size texts repeat.
    std::vector<std::string_view> texts;
    std::vector<std::uint32_t> keyOf(rows_.size());
    std::vector<std::string> folderTexts;
    if (sortColumn_ == 0) {
        texts.reserve(rows_.size());
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            texts.push_back(rows_[i].text);
            keyOf[i] = static_cast<std::uint32_t>(i);
        }
    } else if (sortColumn_ == 1) {
        std::unordered_map<const platform::Folder*, std::uint32_t> folders;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const platform::Folder* folder = rows_[i].folder.get();
            auto [it, fresh] = folders.try_emplace(folder, static_cast<std::uint32_t>(folderTexts.size()));
            if (fresh)
                folderTexts.push_back(folder ? text::FolderText(*folder) : std::string());
            keyOf[i] = it->second;
        }
        texts.assign(folderTexts.begin(), folderTexts.end());
    } else {
        std::unordered_map<std::string_view, std::uint32_t> sizes;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            auto [it, fresh] = sizes.try_emplace(rows_[i].sizeText, static_cast<std::uint32_t>(texts.size()));
            if (fresh)
                texts.push_back(rows_[i].sizeText);
            keyOf[i] = it->second;
        }
    }
    std::vector<std::string> keys(texts.size());
    InSlices(texts.size(), [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            keys[i] = collator_.sortKey(texts[i]);
    });
    texts = {};
    folderTexts = {};

    // The bytes every key begins with decide nothing (folder texts share long beginnings).
    std::size_t common = keys.empty() ? 0 : keys.front().size();
    for (const std::string& key : keys) {
        std::size_t same = 0;
        while (same < common && same < key.size() && key[same] == keys.front()[same])
            ++same;
        common = same;
    }
    std::vector<SortEntry> entries(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i)
        entries[i] = {{KeyBytes(keys[keyOf[i]], common), KeyBytes(keys[keyOf[i]], common + 8)},
                      keyOf[i],
                      static_cast<std::uint32_t>(i)};
    keyOf = {};
    const bool descending = sortDirection_ == 1;
    std::sort(entries.begin(), entries.end(), [&](const SortEntry& a, const SortEntry& b) {
        for (int part = 0; part < 2; ++part) {
            if (a.head[part] != b.head[part])
                return descending ? b.head[part] < a.head[part] : a.head[part] < b.head[part];
        }
        if (a.key != b.key) {
            const int order = keys[a.key].compare(common, std::string::npos, keys[b.key], common);
            if (order != 0)
                return descending ? order > 0 : order < 0;
        }
        return a.row < b.row;
    });
    keys = {};

    std::vector<std::uint32_t> order(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        order[i] = entries[i].row;
    entries = {};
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
