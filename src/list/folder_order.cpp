/*
 * Orders folders as the sort keys of their whole texts would, without building those texts, by
 * keying each folder on the way once as its own part. FolderTree records each part's key, parent,
 * depth and where the part begins in its whole key. OrderFolders finds how many key bytes all
 * items share, takes sixteen bytes past that as each item's head, and sorts in slices with
 * GoesBefore. Equal heads fall back to a part-by-part comparison. A stop leaves the tree partly
 * keyed and the result empty.
 */
#include "list/folder_order.h"

#include "list/key_head.h"
#include "list/key_table.h"
#include "list/parallel.h"
#include "text/folder_text.h"
#include "text/utf8_text.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>

namespace tunelode::list {

namespace {

// Stands for no node: the item of a null folder, and the parent of a root.
constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

// Every folder on the way to the given ones, parents before children, with
// the key of its own part of the text ("C:" for a root, "\" and the name
// below it) and where that part begins in its whole key.
class FolderTree {
public:
    FolderTree(std::span<const platform::Folder* const> folders, const platform::Collator& collator,
               const std::atomic<bool>& stop)
    {
        std::unordered_map<const platform::Folder*, std::uint32_t> known;
        std::vector<const platform::Folder*> nodes, unknown;
        items_.reserve(folders.size());
        for (const platform::Folder* folder : folders) {
            if (!folder) {
                items_.push_back(kNone);
                continue;
            }
            // Climbs until a folder already known or past the root, so `unknown` holds the new
            // folders child first; for C:\a\b with C:\a known, that is just b.
            for (const platform::Folder* up = folder; up && !known.contains(up); up = up->parent())
                unknown.push_back(up);
            // Taken parent first, so each parent's index exists before its children look it up,
            // and every parent index is smaller than its child's.
            for (auto it = unknown.rbegin(); it != unknown.rend(); ++it) {
                known.emplace(*it, static_cast<std::uint32_t>(nodes.size()));
                parent_.push_back((*it)->isRoot() ? kNone : known.at((*it)->parent()));
                nodes.push_back(*it);
            }
            unknown.clear();
            // A folder given twice shares one node, so its items compare equal.
            items_.push_back(known.at(folder));
        }
        keys_ = std::make_unique<KeyTable>(
            nodes.size(),
            [&](std::size_t n) {
                const platform::Folder& node = *nodes[n];
                if (node.isRoot()) {
                    const char letter = node.driveLetter();
                    return text::DriveRootText(std::string_view(&letter, 1));
                }
                return "\\" + text::DisplayText(node.name());
            },
            collator, stop);
        // Stopped: start_ and depth_ stay empty, so head and compare must not be used;
        // OrderFolders checks `stop` before calling them.
        if (stop)
            return;
        start_.resize(nodes.size());
        depth_.resize(nodes.size());
        for (std::size_t n = 0; n < nodes.size(); ++n) {
            const std::uint32_t up = parent_[n];
            // Parents come first, so one pass suffices: with parts "C:" keyed in 3 bytes and "\a"
            // in 4, \a begins at 3 and its child at 7.
            start_[n] = up == kNone ? 0 : start_[up] + (*keys_)[up].size();
            depth_[n] = up == kNone ? 0 : depth_[up] + 1;
        }
    }

    std::size_t items() const { return items_.size(); }

    // The item's key bytes [from, from + 16) as two numbers, zeros past its end.
    std::array<std::uint64_t, 2> head(std::size_t item, std::size_t from) const
    {
        std::array<unsigned char, 16> bytes{};
        // Up from the item to the part where the bytes begin, filling in
        // each part's share on the way.
        for (std::uint32_t node = items_[item]; node != kNone && end(node) > from; node = parent_[node]) {
            const std::string_view part = (*keys_)[node];
            for (std::size_t i = std::max(from, start_[node]); i < std::min(from + 16, end(node)); ++i)
                bytes[i - from] = static_cast<unsigned char>(part[i - start_[node]]);
        }
        std::array<std::uint64_t, 2> numbers{};
        // Packed high byte first, so the numbers compare as the bytes do.
        for (std::size_t i = 0; i < 16; ++i)
            numbers[i / 8] = numbers[i / 8] << 8 | bytes[i];
        return numbers;
    }

    // How the keys of two items compare (<0, 0, >0), and how many bytes
    // they have in common.
    std::pair<int, std::size_t> compare(std::size_t a, std::size_t b) const
    {
        std::uint32_t x = items_[a], y = items_[b];
        if (x == y)
            return {0, x == kNone ? 0 : end(x)};
        // A null folder's key is empty: it goes before any other and shares no bytes.
        if (x == kNone || y == kNone)
            return {x == kNone ? -1 : 1, 0};
        // Below their closest shared folder, the two chains of parts.
        thread_local std::vector<std::uint32_t> left, right;
        left.clear();
        right.clear();
        while (depth_[x] > depth_[y])
            left.push_back(std::exchange(x, parent_[x]));
        while (depth_[y] > depth_[x])
            right.push_back(std::exchange(y, parent_[y]));
        // Different roots end both chains at kNone with nothing shared.
        while (x != y && x != kNone) {
            left.push_back(std::exchange(x, parent_[x]));
            right.push_back(std::exchange(y, parent_[y]));
        }
        std::size_t same = x == kNone ? 0 : end(x);
        std::string_view restA, restB;
        auto nextA = left.rbegin(), nextB = right.rbegin();
        for (;;) {
            // Parts are read top down, and the two chains' part boundaries need not line up, so
            // each side refills only when its current part is spent.
            if (restA.empty() && nextA != left.rend())
                restA = (*keys_)[*nextA++];
            if (restB.empty() && nextB != right.rend())
                restB = (*keys_)[*nextB++];
            // A chain that ran out is a prefix of the other and goes first.
            if (restA.empty() || restB.empty())
                return {restA.empty() == restB.empty() ? 0 : (restA.empty() ? -1 : 1), same};
            const std::size_t n = std::min(restA.size(), restB.size());
            const auto differ =
                std::mismatch(restA.begin(), restA.begin() + static_cast<std::ptrdiff_t>(n), restB.begin());
            const auto equal = static_cast<std::size_t>(differ.first - restA.begin());
            same += equal;
            if (equal < n)
                return {static_cast<unsigned char>(*differ.first) < static_cast<unsigned char>(*differ.second)
                            ? -1
                            : 1,
                        same};
            restA.remove_prefix(n);
            restB.remove_prefix(n);
        }
    }

private:
    std::size_t end(std::uint32_t node) const { return start_[node] + (*keys_)[node].size(); }

    std::vector<std::uint32_t> items_;  // the node of each folder given, kNone for none
    std::vector<std::uint32_t> parent_; // kNone for a root
    std::vector<std::uint32_t> depth_;
    std::vector<std::size_t> start_;
    std::unique_ptr<KeyTable> keys_;
};

struct SortEntry {
    std::array<std::uint64_t, 2> head;
    std::uint32_t item;
};

} // namespace

FolderOrder OrderFolders(std::span<const platform::Folder* const> folders, bool descending,
                         const platform::Collator& collator, const std::atomic<bool>& stop)
{
    const FolderTree tree(folders, collator, stop);
    if (stop || folders.empty())
        return {};
    // The fewest bytes any key shares with item 0 is what all keys share.
    std::size_t common = std::numeric_limits<std::size_t>::max();
    for (std::size_t i = 1; i < tree.items(); ++i)
        common = std::min(common, tree.compare(0, i).second);
    // With a single item the loop never runs, so `common` would stay at its maximum.
    if (tree.items() == 1)
        common = 0;
    std::vector<SortEntry> entries(tree.items());
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = {tree.head(i, common), static_cast<std::uint32_t>(i)};
    const auto before = [&](const SortEntry& a, const SortEntry& b) {
        return GoesBefore(a.head, a.item, b.head, b.item, descending,
                          [&] { return tree.compare(a.item, b.item).first; });
    };
    FolderOrder result;
    result.order.resize(entries.size());
    SortAndMerge(entries, before, stop, result.order, [](const SortEntry& e) { return e.item; });
    if (stop)
        return {};
    // The first in order has nothing before it, so it stays false.
    result.sameAsBefore.assign(entries.size(), false);
    for (std::size_t i = 1; i < entries.size(); ++i)
        result.sameAsBefore[i] = tree.compare(result.order[i - 1], result.order[i]).first == 0;
    return result;
}

} // namespace tunelode::list
