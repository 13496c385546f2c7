#pragma once

#include "list/key_table.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace tunelode::list {

// The order of the keys in `keys`, compared byte by byte: the result's i-th
// element is the index of the key that goes i-th. Equal keys keep their
// order in either direction. Empty when stopped.
std::vector<std::uint32_t> OrderByKeys(const KeyTable& keys, bool descending, const std::atomic<bool>& stop);

} // namespace tunelode::list
