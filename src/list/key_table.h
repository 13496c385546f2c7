#pragma once

#include "list/parallel.h"
#include "platform/collator.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tunelode::list {

// The sort keys of many texts in a few large blocks of memory instead of one
// string each: a million keys cost their bytes and 12 bytes each.
class KeyTable {
public:
    // The keys of textOf(0) .. textOf(count - 1), made in a few slices at once.
    // Once `stop` is true some keys are left unmade: the table must not be read.
    template <class TextOf>
    KeyTable(std::size_t count, TextOf textOf, const platform::Collator& collator,
             const std::atomic<bool>& stop);

    std::size_t size() const { return places_.size(); }
    std::string_view operator[](std::size_t i) const
    {
        const Place& place = places_[i];
        return {blocks_[place.block].get() + place.offset, place.length};
    }

    // Asks for where key i lies, and its bytes, to be read into the cache:
    // for reading keys in an order of their own.
    void prefetchPlace(std::size_t i) const { __builtin_prefetch(&places_[i]); }
    void prefetchKey(std::size_t i) const
    {
        const Place& place = places_[i];
        __builtin_prefetch(blocks_[place.block].get() + place.offset);
    }

private:
    struct Place {
        std::uint32_t block = 0;
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };
    using Block = std::unique_ptr<char[]>;
    static constexpr std::size_t kBlockSize = 1 << 20;

    // Keeps `key` in `blocks` (a new block when the last one is full).
    static Place keep(std::vector<Block>& blocks, std::size_t& used, std::string_view key);

    std::vector<Place> places_;
    std::vector<Block> blocks_;
};

template <class TextOf>
KeyTable::KeyTable(std::size_t count, TextOf textOf, const platform::Collator& collator,
                   const std::atomic<bool>& stop)
    : places_(count)
{
    std::vector<std::vector<Block>> sliceBlocks(SliceCount(count));
    InSlices(count, [&](std::size_t slice, std::size_t begin, std::size_t end) {
        std::vector<Block>& blocks = sliceBlocks[slice];
        std::size_t used = kBlockSize;
        std::string key;
        for (std::size_t i = begin; i < end && !stop.load(std::memory_order_relaxed); ++i) {
            key.clear();
            collator.appendSortKey(key, textOf(i));
            places_[i] = keep(blocks, used, key);
        }
    });
    // One list of blocks: each slice's places move past the blocks before it.
    for (std::size_t slice = 0; slice < sliceBlocks.size(); ++slice) {
        const auto [begin, end] = SliceBounds(count, slice);
        const auto base = static_cast<std::uint32_t>(blocks_.size());
        for (std::size_t i = begin; i < end; ++i)
            places_[i].block += base;
        for (Block& block : sliceBlocks[slice])
            blocks_.push_back(std::move(block));
    }
}

} // namespace tunelode::list
