#include "list/key_order.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace tunelode::list {

namespace {

// Items order[first, last) whose keys agree on every byte before `offset`,
// a key counting as zeros past its end.
struct Range {
    std::size_t first, last, offset;
};

// Ranges up to this many items are sorted by comparing, small enough to stay
// in the cache; a larger one is split by the bytes where its keys begin to
// differ, so a long run of names that begin alike is cut up as well.
constexpr std::size_t kLargestSortedRange = std::size_t{1} << 14;

// A split goes by the two bytes at the range's first difference.
constexpr std::size_t kBuckets = std::size_t{1} << 16;

// Eight bytes of `key` from `from` on as one number, zeros past its end.
std::uint64_t KeyBytes(std::string_view key, std::size_t from)
{
    std::uint64_t bytes = 0;
    for (std::size_t i = from; i < from + 8; ++i)
        bytes = bytes << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return bytes;
}

unsigned char ByteAt(std::string_view key, std::size_t at)
{
    return at < key.size() ? static_cast<unsigned char>(key[at]) : 0;
}

// Where the keys of a range first differ (zeros past a key's end), and the
// lengths of its shortest and longest keys.
struct Difference {
    std::size_t at, shortest, longest;
};

Difference FirstDifference(const KeyTable& keys, const std::vector<std::uint32_t>& order, const Range& range)
{
    Difference found{0, keys[order[range.first]].size(), 0};
    for (std::size_t i = range.first; i < range.last; ++i) {
        found.shortest = std::min(found.shortest, keys[order[i]].size());
        found.longest = std::max(found.longest, keys[order[i]].size());
    }
    const std::string_view first = keys[order[range.first]];
    found.at = found.longest;
    for (std::size_t i = range.first + 1; i < range.last && found.at > range.offset; ++i) {
        const std::string_view key = keys[order[i]];
        std::size_t at = range.offset;
        const std::size_t both = std::min({found.at, key.size(), first.size()});
        if (at < both)
            at = static_cast<std::size_t>(
                std::mismatch(first.begin() + at, first.begin() + both, key.begin() + at).first -
                first.begin());
        while (at < found.at && ByteAt(key, at) == ByteAt(first, at))
            ++at;
        found.at = at;
    }
    return found;
}

// What a sort compares first for one item: 16 bytes of its key from the
// range's first difference on (most comparisons end there), in two numbers.
struct SortEntry {
    std::uint64_t head[2];
    std::uint32_t item;
};

// Orders the entries of one range by their keys from `offset` on; equal keys
// by item.
struct EntryOrder {
    const KeyTable& keys;
    std::size_t offset;
    bool descending;

    bool operator()(const SortEntry& a, const SortEntry& b) const
    {
        for (int part = 0; part < 2; ++part) {
            if (a.head[part] != b.head[part])
                return descending ? b.head[part] < a.head[part] : a.head[part] < b.head[part];
        }
        // The heads agree, zeros past the end included: what follows them
        // decides, and then the length (a key before the same key and zeros).
        const std::size_t rest = offset + 16;
        const std::string_view x = keys[a.item], y = keys[b.item];
        int order = x.substr(std::min(rest, x.size())).compare(y.substr(std::min(rest, y.size())));
        if (order == 0 && x.size() != y.size())
            order = x.size() < y.size() ? -1 : 1;
        if (order != 0)
            return descending ? order > 0 : order < 0;
        return a.item < b.item;
    }
};

// Puts the `count` items itemAt(0) .. itemAt(count - 1) into `into` by the
// two bytes of their keys at `at`, keeping their order within a bucket;
// `start` gets where each bucket begins, and its end.
template <class ItemAt>
void PlaceByBucket(const KeyTable& keys, std::size_t at, bool descending, std::size_t count, ItemAt itemAt,
                   std::uint32_t* into, std::vector<std::uint32_t>& start)
{
    const auto bucketOf = [&](std::uint32_t item) {
        const auto bucket = static_cast<std::size_t>(KeyBytes(keys[item], at) >> 48);
        return descending ? kBuckets - 1 - bucket : bucket;
    };
    std::fill(start.begin(), start.end(), 0);
    for (std::size_t i = 0; i < count; ++i)
        ++start[bucketOf(itemAt(i)) + 1];
    for (std::size_t b = 1; b <= kBuckets; ++b)
        start[b] += start[b - 1];
    std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t item = itemAt(i);
        into[next[bucketOf(item)]++] = item;
    }
}

} // namespace

std::vector<std::uint32_t> OrderByKeys(const KeyTable& keys, bool descending, const std::atomic<bool>& stop)
{
    const std::size_t count = keys.size();
    std::vector<std::uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0u);

    // Counting passes split the items by the bytes where their keys begin to
    // differ until every range is small; each pass keeps the items' order
    // within a bucket, so equal keys stay in item order. The ranges left to
    // sort come out in the order of the list.
    std::vector<Range> toSplit{{0, count, 0}}, toSort;
    std::vector<std::uint32_t> start(kBuckets + 1), items;
    while (!toSplit.empty() && !stop.load(std::memory_order_relaxed)) {
        const Range range = toSplit.back();
        toSplit.pop_back();
        const std::size_t size = range.last - range.first;
        if (size < 2)
            continue;
        if (size <= kLargestSortedRange) {
            toSort.push_back(range);
            continue;
        }
        const Difference difference = FirstDifference(keys, order, range);
        if (difference.at == difference.longest) {
            // Equal keys, unless some end in zeros that others lack.
            if (difference.shortest != difference.longest)
                toSort.push_back({range.first, range.last, difference.at});
            continue;
        }
        if (range.first == 0 && range.last == count) { // the items still in their own order
            PlaceByBucket(
                keys, difference.at, descending, size,
                [](std::size_t i) { return static_cast<std::uint32_t>(i); }, order.data(), start);
        } else {
            items.assign(order.begin() + static_cast<std::ptrdiff_t>(range.first),
                         order.begin() + static_cast<std::ptrdiff_t>(range.last));
            PlaceByBucket(
                keys, difference.at, descending, size, [&](std::size_t i) { return items[i]; },
                order.data() + range.first, start);
        }
        for (std::size_t b = kBuckets; b-- > 0;) {
            if (start[b + 1] - start[b] > 1)
                toSplit.push_back({range.first + start[b], range.first + start[b + 1], difference.at + 2});
        }
    }

    // Each slice of the items sorts the ranges that begin in it.
    InSlices(count, [&](std::size_t, std::size_t begin, std::size_t end) {
        std::vector<SortEntry> entries;
        auto range = std::lower_bound(toSort.begin(), toSort.end(), begin,
                                      [](const Range& r, std::size_t at) { return r.first < at; });
        for (; range != toSort.end() && range->first < end && !stop.load(std::memory_order_relaxed);
             ++range) {
            entries.clear();
            for (std::size_t i = range->first; i < range->last; ++i) {
                // The items of a range lie all over the table.
                if (i + 32 < range->last)
                    keys.prefetchPlace(order[i + 32]);
                if (i + 16 < range->last)
                    keys.prefetchKey(order[i + 16]);
                const std::string_view key = keys[order[i]];
                entries.push_back(
                    {{KeyBytes(key, range->offset), KeyBytes(key, range->offset + 8)}, order[i]});
            }
            std::sort(entries.begin(), entries.end(), EntryOrder{keys, range->offset, descending});
            for (std::size_t i = range->first; i < range->last; ++i)
                order[i] = entries[i - range->first].item;
        }
    });
    if (stop)
        return {};
    return order;
}

} // namespace tunelode::list
