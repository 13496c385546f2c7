#pragma once

#include "platform/file_system.h"

#include <cstdint>

namespace tunelode::win32 {

// What an entry of a folder listing is to the walk, from its attribute set
// and, for a reparse point, its reparse tag. A folder that is a reparse
// point is never walked. A file that is a reparse point is a link only when
// its tag is a name surrogate (symbolic link, mount point, ...); other tags
// (cloud placeholders, deduplicated files) mark ordinary files.
platform::EntryKind KindOfEntry(std::uint32_t attributes, std::uint32_t reparseTag);

} // namespace tunelode::win32
