#pragma once

#include "platform/folder.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tunelode::scan {

// A part of the listable files of one folder as a walk read them, in the
// folder's order, with the lengths read for the files `patternText` matched
// (and any length the listing gave at no cost). A large folder reaches the
// walk in several parts, the first marked `first`. Names share one buffer.
struct FolderListing {
    struct File {
        std::size_t nameStart = 0;
        std::uint32_t nameSize = 0;
        bool lengthAsked = false; // matched `patternText`, so its length was read
        bool hasLength = false;   // false when asked: the length could not be read
        std::uint64_t length = 0;
        std::uint64_t fileId = 0; // as the listing gave it; 0 when unknown
    };

    platform::FolderRef folder;
    bool first = true;   // the folder's first part: its visit starts here
    bool opened = false; // false: the folder could not be opened (or, for a root, read), and lists nothing
    std::string patternText;
    std::string names;
    std::vector<File> files;

    std::string_view name(const File& file) const { return {names.data() + file.nameStart, file.nameSize}; }
    std::size_t bytes() const { return sizeof *this + names.capacity() + files.capacity() * sizeof(File); }
};

} // namespace tunelode::scan
