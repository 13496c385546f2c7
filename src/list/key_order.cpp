#include "list/key_order.h"

#include "list/key_head.h"
#include "list/parallel.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <utility>

namespace tunelode::list {

namespace {

// An item being ordered with the head of its key: sixteen bytes from the
// offset where the keys of its range may still differ, and the key's length.
// Moving heads with their items lets the counting passes read memory in
// order; a key itself is read again only when the heads of its range are
// spent, which most keys never reach.
struct Entry {
    std::array<std::uint64_t, 2> head;
    std::uint32_t item;
    std::uint32_t length;
};

constexpr std::size_t kHeadBytes = 16;

Entry EntryOf(const KeyTable& keys, std::uint32_t item, std::size_t offset)
{
    const std::string_view key = keys[item];
    return {{KeyBytes(key, offset), KeyBytes(key, offset + 8)}, item, static_cast<std::uint32_t>(key.size())};
}

// The entries [first, last), whose heads, taken at `offset`, agree on their
// bytes before `byte`.
struct Range {
    std::size_t first, last;
    std::size_t byte;
    std::size_t offset;
};

// Ranges up to this many entries are sorted by comparing their heads.
constexpr std::size_t kLargestComparedRange = 48;

// How many bytes all keys share at their start.
std::size_t SharedStart(const KeyTable& keys, const std::atomic<bool>& stop)
{
    const std::string_view first = keys[0];
    std::vector<std::size_t> shared(SliceCount(keys.size()), first.size());
    InSlices(keys.size(), [&](std::size_t slice, std::size_t begin, std::size_t end) {
        std::size_t& common = shared[slice];
        for (std::size_t i = begin; i < end && common > 0 && !stop.load(std::memory_order_relaxed); ++i) {
            const std::string_view key = keys[i];
            const std::size_t both = std::min(common, key.size());
            common = static_cast<std::size_t>(
                std::mismatch(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(both), key.begin())
                    .first -
                first.begin());
        }
    });
    return *std::min_element(shared.begin(), shared.end());
}

// Every item's entry, with its head at `offset`, placed by the first `bits`
// bits of that head: each slice counts its items by bucket, then writes them
// after those of the slices before it, so a bucket keeps the items' order.
// `start` gets where each bucket begins, and its end.
std::unique_ptr<Entry[]> PlaceByFirstBits(const KeyTable& keys, std::size_t offset, unsigned bits,
                                          bool descending, const std::atomic<bool>& stop,
                                          std::vector<std::size_t>& start)
{
    const std::size_t count = keys.size(), buckets = std::size_t{1} << bits;
    const auto bucketOf = [&](std::uint64_t head) {
        const auto bucket = static_cast<std::size_t>(head >> (64 - bits));
        return descending ? buckets - 1 - bucket : bucket;
    };
    std::vector<std::vector<std::size_t>> next(SliceCount(count), std::vector<std::size_t>(buckets, 0));
    InSlices(count, [&](std::size_t slice, std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end && !stop.load(std::memory_order_relaxed); ++i)
            ++next[slice][bucketOf(KeyBytes(keys[i], offset))];
    });
    start.assign(buckets + 1, 0);
    std::size_t at = 0;
    for (std::size_t bucket = 0; bucket < buckets; ++bucket) {
        start[bucket] = at;
        for (std::vector<std::size_t>& slice : next)
            at += std::exchange(slice[bucket], at);
    }
    start[buckets] = at;
    auto entries = std::make_unique_for_overwrite<Entry[]>(count);
    InSlices(count, [&](std::size_t slice, std::size_t begin, std::size_t end) {
        std::vector<std::size_t>& mine = next[slice];
        for (std::size_t i = begin; i < end && !stop.load(std::memory_order_relaxed); ++i) {
            const Entry entry = EntryOf(keys, static_cast<std::uint32_t>(i), offset);
            entries[mine[bucketOf(entry.head[0])]++] = entry;
        }
    });
    return entries;
}

// Orders ranges of entries in place: one thread's share.
class RangeSorter {
public:
    RangeSorter(const KeyTable& keys, Entry* entries, bool descending, const std::atomic<bool>& stop)
        : keys_(keys), entries_(entries), descending_(descending), stop_(stop)
    {
    }

    // Orders the range, splitting it by the bytes of its heads, one at a
    // time, until its parts are small or their heads are spent.
    void sort(Range whole)
    {
        toDo_ = {whole};
        while (!toDo_.empty() && !stop_.load(std::memory_order_relaxed)) {
            Range range = toDo_.back();
            toDo_.pop_back();
            const std::size_t size = range.last - range.first;
            if (size < 2)
                continue;
            if (range.byte < kHeadBytes && size > kLargestComparedRange && headsEqual(range))
                range.byte = kHeadBytes;
            if (range.byte == kHeadBytes)
                goPastHeads(range);
            else if (size <= kLargestComparedRange)
                compare(range);
            else
                split(range);
        }
    }

private:
    bool headsEqual(const Range& range) const
    {
        return std::all_of(entries_ + range.first + 1, entries_ + range.last,
                           [&first = entries_[range.first]](const Entry& e) { return e.head == first.head; });
    }

    std::size_t bucketOf(const Entry& entry, std::size_t byte) const
    {
        const auto bucket = static_cast<std::size_t>(entry.head[byte / 8] >> (56 - 8 * (byte % 8)) & 0xFF);
        return descending_ ? 255 - bucket : bucket;
    }

    // Moves the entries by the byte of their heads at `range.byte`, keeping
    // their order within a bucket; each bucket is a range to do.
    void split(const Range& range)
    {
        std::array<std::size_t, 257> start{};
        for (std::size_t i = range.first; i < range.last; ++i)
            ++start[bucketOf(entries_[i], range.byte) + 1];
        const std::size_t size = range.last - range.first;
        if (std::find(start.begin(), start.end(), size) != start.end()) { // one bucket: the next byte
            toDo_.push_back({range.first, range.last, range.byte + 1, range.offset});
            return;
        }
        for (std::size_t bucket = 1; bucket <= 256; ++bucket)
            start[bucket] += start[bucket - 1];
        scratch_.resize(size);
        std::array<std::size_t, 256> next;
        std::copy(start.begin(), start.end() - 1, next.begin());
        for (std::size_t i = range.first; i < range.last; ++i)
            scratch_[next[bucketOf(entries_[i], range.byte)]++] = entries_[i];
        std::copy(scratch_.begin(), scratch_.end(), entries_ + range.first);
        for (std::size_t bucket = 0; bucket < 256; ++bucket) {
            if (start[bucket + 1] - start[bucket] > 1)
                toDo_.push_back({range.first + start[bucket], range.first + start[bucket + 1], range.byte + 1,
                                 range.offset});
        }
    }

    // The keys of the range agree on the bytes of their heads, zeros past
    // their ends. Those that end there are those bytes and nothing more:
    // they go before the others, the shorter first. The others go on with
    // heads from the next bytes of their keys.
    void goPastHeads(const Range& range)
    {
        const std::size_t next = range.offset + kHeadBytes;
        const auto ends = [&](const Entry& e) { return e.length <= next; };
        const auto shorter = [&](const Entry& a, const Entry& b) {
            return descending_ ? b.length < a.length : a.length < b.length;
        };
        Entry *first = entries_ + range.first, *last = entries_ + range.last, *goingOn = first;
        if (descending_) {
            Entry* ended = std::stable_partition(first, last, [&](const Entry& e) { return !ends(e); });
            std::stable_sort(ended, last, shorter);
            last = ended;
        } else {
            goingOn = std::stable_partition(first, last, ends);
            std::stable_sort(first, goingOn, shorter);
        }
        for (Entry* e = goingOn; e != last; ++e) {
            // The items of a range lie all over the table.
            if (last - e > 32)
                keys_.prefetchPlace(e[32].item);
            if (last - e > 16)
                keys_.prefetchKey(e[16].item);
            *e = EntryOf(keys_, e->item, next);
        }
        toDo_.push_back({static_cast<std::size_t>(goingOn - entries_),
                         static_cast<std::size_t>(last - entries_), 0, next});
    }

    // Sorts a small range by its heads; entries of equal heads go on past them.
    void compare(const Range& range)
    {
        std::sort(entries_ + range.first, entries_ + range.last, [&](const Entry& a, const Entry& b) {
            return GoesBefore(a.head, a.item, b.head, b.item, descending_, [] { return 0; });
        });
        std::size_t same = range.first;
        for (std::size_t i = range.first + 1; i <= range.last; ++i) {
            if (i == range.last || entries_[i].head != entries_[same].head) {
                if (i - same > 1)
                    toDo_.push_back({same, i, kHeadBytes, range.offset});
                same = i;
            }
        }
    }

    const KeyTable& keys_;
    Entry* entries_;
    bool descending_;
    const std::atomic<bool>& stop_;
    std::vector<Range> toDo_;
    std::vector<Entry> scratch_;
};

} // namespace

std::vector<std::uint32_t> OrderByKeys(const KeyTable& keys, bool descending, const std::atomic<bool>& stop)
{
    // A counting pass over all items places them by the first bytes where
    // their keys may differ; then the threads take its buckets one by one,
    // splitting each by further bytes, counting again. Every pass keeps the
    // items' order within a bucket, so equal keys stay in item order.
    const std::size_t count = keys.size();
    if (count == 0)
        return {};
    const std::size_t offset = SharedStart(keys, stop);
    const unsigned bits = count < (std::size_t{1} << 16) ? 8 : 16;
    std::vector<std::size_t> start;
    const std::unique_ptr<Entry[]> entries = PlaceByFirstBits(keys, offset, bits, descending, stop, start);
    std::atomic<std::size_t> nextBucket{0};
    InSlices(count, [&](std::size_t, std::size_t, std::size_t) {
        RangeSorter sorter(keys, entries.get(), descending, stop);
        for (std::size_t bucket; (bucket = nextBucket++) + 1 < start.size() && !stop;)
            sorter.sort({start[bucket], start[bucket + 1], bits / 8, offset});
    });
    if (stop)
        return {};
    std::vector<std::uint32_t> order(count);
    InSlices(count, [&](std::size_t, std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            order[i] = entries[i].item;
    });
    return order;
}

} // namespace tunelode::list
