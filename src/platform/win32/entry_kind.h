#pragma once

#include "platform/file_system.h"

#include <cstdint>

namespace tunelode::win32 {

// Whether a reparse point with this tag is a link to elsewhere: a name
// surrogate (symbolic link, junction, mount point, ...), or a tag the system
// did not tell (Wine shows a Unix link so). Other tags (cloud placeholders,
// deduplicated files) mark ordinary files and folders, reached by opening them.
bool IsLinkTag(std::uint32_t reparseTag);

// A reparse point that is a link (see IsLinkTag).
bool IsLink(std::uint32_t attributes, std::uint32_t reparseTag);
// A folder the walk enters and acting on a file passes through: any folder
// but a link.
bool IsWalkableFolder(std::uint32_t attributes, std::uint32_t reparseTag);

// What an entry of a folder listing is to the walk, from its attribute set
// and, for a reparse point, its reparse tag: a link is never walked nor
// listed; a hidden or system file is not listed.
platform::EntryKind KindOfEntry(std::uint32_t attributes, std::uint32_t reparseTag);

} // namespace tunelode::win32
