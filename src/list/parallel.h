#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

namespace tunelode::list {

// How many slices InSlices cuts `count` items into: one thread each, and a
// single one for a count that a thread does in a moment.
inline std::size_t SliceCount(std::size_t count)
{
    if (count < 20'000)
        return 1;
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
}

// The items [begin, end) of slice `slice`.
inline std::pair<std::size_t, std::size_t> SliceBounds(std::size_t count, std::size_t slice)
{
    const std::size_t slices = SliceCount(count);
    const std::size_t step = (count + slices - 1) / slices;
    return {std::min(count, slice * step), std::min(count, (slice + 1) * step)};
}

// Runs `work(slice, begin, end)` for each slice of [0, count) at once, the
// first on the calling thread.
template <class Work> void InSlices(std::size_t count, Work work)
{
    const std::size_t slices = SliceCount(count);
    std::vector<std::thread> helpers;
    for (std::size_t slice = 1; slice < slices; ++slice) {
        const auto [begin, end] = SliceBounds(count, slice);
        helpers.emplace_back([&work, slice, begin, end] { work(slice, begin, end); });
    }
    const auto [begin, end] = SliceBounds(count, 0);
    work(0, begin, end);
    for (std::thread& helper : helpers)
        helper.join();
}

// Sorts `entries` by `before`, a slice per thread, and writes itemOf(entry)
// of each in that order into `out` (entries.size() long) as the sorted
// slices merge. Leaves `out` unfinished once `stop` is true.
template <class Entry, class Before, class ItemOf>
void SortAndMerge(std::vector<Entry>& entries, Before before, const std::atomic<bool>& stop,
                  std::vector<std::uint32_t>& out, ItemOf itemOf)
{
    const std::size_t count = entries.size();
    InSlices(count, [&](std::size_t, std::size_t begin, std::size_t end) {
        std::sort(entries.begin() + static_cast<std::ptrdiff_t>(begin),
                  entries.begin() + static_cast<std::ptrdiff_t>(end), before);
    });
    if (stop)
        return;
    // All slices but the last become one sorted run, which then merges with
    // the last straight into `out`.
    const std::size_t slices = SliceCount(count);
    const auto at = [&](std::size_t i) { return entries.begin() + static_cast<std::ptrdiff_t>(i); };
    for (std::size_t slice = 1; slice + 1 < slices && !stop; ++slice) {
        const auto [begin, end] = SliceBounds(count, slice);
        std::inplace_merge(at(0), at(begin), at(end), before);
    }
    const std::size_t last = SliceBounds(count, slices - 1).first;
    auto into = out.begin();
    auto a = at(0), b = at(last);
    while (a != at(last) && b != at(count))
        *into++ = before(*b, *a) ? itemOf(*b++) : itemOf(*a++);
    while (a != at(last))
        *into++ = itemOf(*a++);
    while (b != at(count))
        *into++ = itemOf(*b++);
}

} // namespace tunelode::list
