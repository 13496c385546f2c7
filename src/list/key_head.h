#pragma once

#include <cstdint>
#include <string_view>

namespace tunelode::list {

// Eight bytes of `key` from `from` on as one number, zeros past its end:
// numbers made from the same offset compare as those bytes do.
inline std::uint64_t KeyBytes(std::string_view key, std::size_t from)
{
    std::uint64_t bytes = 0;
    for (std::size_t i = from; i < from + 8; ++i)
        bytes = bytes << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return bytes;
}

// Whether one item goes before another in a sort that compares first the
// heads of their keys (numbers made by KeyBytes from the same offset):
// the heads decide when they differ; else `rest()`, how the whole keys
// compare (<0, 0, >0); else the items' own order, so that equal keys keep
// it in either direction.
template <class Head, class Rest>
bool GoesBefore(const Head& headA, std::uint32_t itemA, const Head& headB, std::uint32_t itemB,
                bool descending, Rest rest)
{
    if (headA != headB)
        return descending ? headB < headA : headA < headB;
    const int order = rest();
    if (order != 0)
        return descending ? order > 0 : order < 0;
    return itemA < itemB;
}

} // namespace tunelode::list
