#include "list/sort_order.h"

#include "text/folder_text.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

namespace tunelode::list {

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

std::vector<std::uint32_t> SortOrder(std::span<const FileList::Row* const> rows, int column, bool descending,
                                     const platform::Collator& collator, const std::atomic<bool>& stop)
{
    // The key of each distinct cell text once: the rows of a folder share its
    // text, and size texts repeat.
    std::vector<std::string_view> texts;
    std::vector<std::uint32_t> keyOf(rows.size());
    std::vector<std::string> folderTexts;
    if (column == 0) {
        texts.reserve(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            texts.push_back(rows[i]->text);
            keyOf[i] = static_cast<std::uint32_t>(i);
        }
    } else if (column == 1) {
        std::unordered_map<const platform::Folder*, std::uint32_t> folders;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const platform::Folder* folder = rows[i]->folder.get();
            auto [it, fresh] = folders.try_emplace(folder, static_cast<std::uint32_t>(folderTexts.size()));
            if (fresh)
                folderTexts.push_back(folder ? text::FolderText(*folder) : std::string());
            keyOf[i] = it->second;
        }
        texts.assign(folderTexts.begin(), folderTexts.end());
    } else {
        std::unordered_map<std::string_view, std::uint32_t> sizes;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            auto [it, fresh] = sizes.try_emplace(rows[i]->sizeText, static_cast<std::uint32_t>(texts.size()));
            if (fresh)
                texts.push_back(rows[i]->sizeText);
            keyOf[i] = it->second;
        }
    }
    if (stop)
        return {};
    std::vector<std::string> keys(texts.size());
    InSlices(texts.size(), [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end && !stop.load(std::memory_order_relaxed); ++i)
            keys[i] = collator.sortKey(texts[i]);
    });
    texts = {};
    folderTexts = {};
    if (stop)
        return {};

    // The bytes every key begins with decide nothing (folder texts share long beginnings).
    std::size_t common = keys.empty() ? 0 : keys.front().size();
    for (const std::string& key : keys) {
        std::size_t same = 0;
        while (same < common && same < key.size() && key[same] == keys.front()[same])
            ++same;
        common = same;
    }
    std::vector<SortEntry> entries(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        entries[i] = {{KeyBytes(keys[keyOf[i]], common), KeyBytes(keys[keyOf[i]], common + 8)},
                      keyOf[i],
                      static_cast<std::uint32_t>(i)};
    keyOf = {};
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
    if (stop)
        return {};

    std::vector<std::uint32_t> order(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        order[i] = entries[i].row;
    return order;
}

} // namespace tunelode::list
