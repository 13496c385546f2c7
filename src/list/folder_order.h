#pragma once

#include "platform/collator.h"
#include "platform/folder.h"

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace tunelode::list {

// Folders in the order of their texts' sort keys.
struct FolderOrder {
    std::vector<std::uint32_t> order; // indices into the folders given, in order
    std::vector<bool> sameAsBefore;   // whose key equals the one before it
};

// Orders `folders` (a null folder has the empty text) as their whole texts'
// sort keys would, equal keys keeping the folders' order, without building
// those texts: with a collator whose keys concatenate, a folder's key is its
// parent's key, then the key of a backslash and its own name. Each folder on
// the way is keyed once, so the memory is linear in the total length of the
// names however deep the folders nest. Empty when stopped.
FolderOrder OrderFolders(std::span<const platform::Folder* const> folders, bool descending,
                         const platform::Collator& collator, const std::atomic<bool>& stop);

} // namespace tunelode::list
