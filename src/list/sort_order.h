#pragma once

#include "list/row_store.h"
#include "platform/collator.h"

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace tunelode::list {

// The order of the rows at `places` in `rows` by one column's text in
// `collator`'s collation: the result's i-th element is the index in `places`
// of the row that goes i-th. Rows with equal keys keep their order in
// `places`, in either direction.
//
// Reads the rows only through `rows`, so the store that owns them may grow
// meanwhile, and may run on any thread. Gives up early, with an empty
// result, once `stop` is true.
std::vector<std::uint32_t> SortOrder(const RowStore::Blocks& rows, std::span<const std::uint32_t> places,
                                     int column, bool descending, const platform::Collator& collator,
                                     const std::atomic<bool>& stop);

} // namespace tunelode::list
