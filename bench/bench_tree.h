#pragma once

#include <cstddef>
#include <string>

namespace tunelode::bench {

struct TreeShape {
    // Bushy: folders nested at random depths, mostly below recent ones.
    // Broad: at most 8 deep, a few folders holding thousands of subfolders
    // (a music library with one folder per album). HugeFolder: every file in
    // one folder below the root.
    enum class Layout { Bushy, Broad, HugeFolder };
    Layout layout = Layout::Bushy;
    std::size_t folders = 20'000;
    std::size_t files = 200'000;
    bool allMp3 = false; // every file an mp3, else about one in ten
    // Instead of the above: two chains of this many nested folders, one of
    // 255-byte names and one of 1-byte names, an mp3 in every folder.
    std::size_t deepChains = 0;
    unsigned seed = 20'260'101;
};

struct TreeCounts {
    std::size_t folders = 0;
    std::size_t files = 0;
    std::size_t mp3Files = 0; // names ending in .mp3 in any letter case
};

// Builds the same tree for the same shape every time, below `root` (which
// must not exist yet): folders nested at random depths, about one file in
// ten an mp3 (one in five of those with an upper-case extension) unless all
// are, the rest other media and documents, every file sparse with a length
// up to 12 MiB.
TreeCounts MakeTree(const std::string& root, const TreeShape& shape);

} // namespace tunelode::bench
