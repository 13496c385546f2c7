/*
 * Stores sort keys back to back in large blocks, opening a new block when a key would not fit.
 */
#include "list/key_table.h"

#include <algorithm>
#include <cstring>

namespace tunelode::list {

KeyTable::Place KeyTable::keep(std::vector<Block>& blocks, std::size_t& used, std::string_view key)
{
    // A key longer than a block gets a block of its own size.
    if (blocks.empty() || used + key.size() > kBlockSize) {
        blocks.push_back(std::make_unique_for_overwrite<char[]>(std::max(kBlockSize, key.size())));
        used = 0;
    }
    const Place place{static_cast<std::uint32_t>(blocks.size() - 1), static_cast<std::uint32_t>(used),
                      static_cast<std::uint32_t>(key.size())};
    if (!key.empty())
        std::memcpy(blocks.back().get() + used, key.data(), key.size());
    used += key.size();
    return place;
}

} // namespace tunelode::list
