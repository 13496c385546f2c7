#pragma once

#include "list/file_list.h"
#include "platform/collator.h"

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace tunelode::list {

// The order of `rows` by one column's text in `collator`'s collation: the
// result's i-th element is the index in `rows` of the row that goes i-th.
// Rows with equal keys keep their order in `rows`, in either direction.
//
// Reads the rows only through `rows`, so the list that owns them may grow
// meanwhile, and may run on any thread. Gives up early, with an empty
// result, once `stop` is true.
std::vector<std::uint32_t> SortOrder(std::span<const FileList::Row* const> rows, int column, bool descending,
                                     const platform::Collator& collator, const std::atomic<bool>& stop);

} // namespace tunelode::list
