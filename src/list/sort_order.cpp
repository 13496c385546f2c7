#include "list/sort_order.h"

#include "list/folder_order.h"
#include "list/key_order.h"
#include "list/key_table.h"
#include "text/folder_text.h"

#include <string>
#include <unordered_map>
#include <utility>

namespace tunelode::list {

namespace {

// The rows to sort, by index.
struct RowsToSort {
    const RowStore::Blocks& store;
    std::span<const std::uint32_t> places;

    std::size_t size() const { return places.size(); }
    const Row& operator[](std::size_t i) const { return store[places[i]]; }
};

// Rows grouped by what they show in a column, groups numbered in the order
// of their first rows.
struct Groups {
    std::vector<std::uint32_t> groupOf;
    std::vector<std::uint32_t> firstRow;
};

template <class KeyOf> Groups GroupRows(const RowsToSort& rows, KeyOf keyOf)
{
    using Key = decltype(keyOf(rows[0]));
    Groups groups;
    groups.groupOf.resize(rows.size());
    std::unordered_map<Key, std::uint32_t> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Key key = keyOf(rows[i]);
        // Rows listed one after another mostly share their folder.
        if (i > 0 && key == keyOf(rows[i - 1])) {
            groups.groupOf[i] = groups.groupOf[i - 1];
            continue;
        }
        auto [it, fresh] = seen.try_emplace(key, static_cast<std::uint32_t>(groups.firstRow.size()));
        if (fresh)
            groups.firstRow.push_back(static_cast<std::uint32_t>(i));
        groups.groupOf[i] = it->second;
    }
    return groups;
}

// The rows in the order of their groups, given the groups' order and which
// of them have the same key as the one before; rows of equal keys keep
// their order. A counting sort: one pass over the rows.
std::vector<std::uint32_t> OrderOfGroupedRows(const std::vector<std::uint32_t>& groupOf,
                                              const std::vector<std::uint32_t>& groupOrder,
                                              const std::vector<bool>& sameAsBefore)
{
    std::vector<std::uint32_t> rank(groupOrder.size());
    std::uint32_t ranks = 0;
    for (std::size_t i = 0; i < groupOrder.size(); ++i) {
        if (i == 0 || !sameAsBefore[i])
            ++ranks;
        rank[groupOrder[i]] = ranks - 1;
    }
    std::vector<std::uint32_t> start(ranks + 1, 0);
    for (const std::uint32_t group : groupOf)
        ++start[rank[group] + 1];
    for (std::size_t r = 1; r <= ranks; ++r)
        start[r] += start[r - 1];
    std::vector<std::uint32_t> order(groupOf.size());
    for (std::size_t row = 0; row < groupOf.size(); ++row)
        order[start[rank[groupOf[row]]]++] = static_cast<std::uint32_t>(row);
    return order;
}

// Which items of `order` have the same key as the one before them.
std::vector<bool> SameAsBefore(const KeyTable& keys, const std::vector<std::uint32_t>& order)
{
    std::vector<bool> same(order.size(), false);
    for (std::size_t i = 1; i < order.size(); ++i)
        same[i] = keys[order[i]] == keys[order[i - 1]];
    return same;
}

} // namespace

std::vector<std::uint32_t> SortOrder(const RowStore::Blocks& store, std::span<const std::uint32_t> places,
                                     int column, bool descending, const platform::Collator& collator,
                                     const std::atomic<bool>& stop)
{
    const RowsToSort rows{store, places};
    if (places.empty())
        return {};
    if (column == 0) {
        const KeyTable keys(
            rows.size(),
            [&](std::size_t i) {
                // The rows and their names lie all over memory once rows
                // have moved: each row is fetched ahead, then its name.
                if (i + 64 < rows.size())
                    __builtin_prefetch(&rows[i + 64]);
                if (i + 32 < rows.size())
                    rows[i + 32].name.prefetch();
                return rows[i].text();
            },
            collator, stop);
        if (stop)
            return {};
        return OrderByKeys(keys, descending, stop);
    }
    // The key of each distinct cell text once: the rows of a folder share its
    // folder, and size texts repeat.
    std::vector<std::uint32_t> groupOf, groupOrder;
    std::vector<bool> sameAsBefore;
    if (column == 1) {
        auto groups = GroupRows(rows, [](const Row& row) { return row.folder; });
        std::vector<const platform::Folder*> folders(groups.firstRow.size());
        for (std::size_t g = 0; g < folders.size(); ++g)
            folders[g] = rows[groups.firstRow[g]].folder;
        groups.firstRow = {};
        groupOf = std::move(groups.groupOf);
        if (collator.keysConcatenate()) {
            FolderOrder order = OrderFolders(folders, descending, collator, stop);
            groupOrder = std::move(order.order);
            sameAsBefore = std::move(order.sameAsBefore);
        } else {
            const KeyTable keys(
                folders.size(),
                [&](std::size_t g) { return folders[g] ? text::FolderText(*folders[g]) : std::string(); },
                collator, stop);
            if (stop)
                return {};
            groupOrder = OrderByKeys(keys, descending, stop);
            sameAsBefore = SameAsBefore(keys, groupOrder);
        }
    } else {
        auto groups = GroupRows(rows, [](const Row& row) { return row.size; });
        const KeyTable keys(
            groups.firstRow.size(), [&](std::size_t g) { return rows[groups.firstRow[g]].sizeText(); },
            collator, stop);
        if (stop)
            return {};
        groupOf = std::move(groups.groupOf);
        groupOrder = OrderByKeys(keys, descending, stop);
        sameAsBefore = SameAsBefore(keys, groupOrder);
    }
    if (stop)
        return {};
    return OrderOfGroupedRows(groupOf, groupOrder, sameAsBefore);
}

} // namespace tunelode::list
