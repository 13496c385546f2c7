/*
 * Builds the benchmark trees on disk from a TreeShape. A std::mt19937 seeded from the shape drives
 * every choice: first each folder's parent, then each file's extension, length and folder. One
 * shape therefore always yields the same tree, and every file is sparse, its length set by
 * ftruncate without writing data. The deep-chains shape skips all of this and builds two nested
 * chains with descriptor-relative calls. Each build returns counts of what it made, excluding the
 * root.
 */
#include "bench/bench_tree.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <stdexcept>
#include <vector>

namespace tunelode::bench {
namespace {

// None of these is .mp3, so counts.mp3Files stays exact.
constexpr const char* kOtherExtensions[] = {".txt", ".jpg", ".wav", ".flac", ".pdf", ".ogg", ".mp4", ".dat"};

void MakeFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0755) != 0) {
        throw std::runtime_error("cannot make folder " + path);
    }
}

void MakeSparseFile(const std::string& path, off_t length)
{
    // O_EXCL makes an existing file an error rather than reusing it.
    const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0 || ::ftruncate(fd, length) != 0) {
        throw std::runtime_error("cannot make file " + path);
    }
    ::close(fd);
}

// A chain of `depth` folders named `name` below `root`, made relative to
// the level above (the whole path is far longer than PATH_MAX), each
// holding "f.mp3".
void MakeChain(const std::string& root, const std::string& name, std::size_t depth, TreeCounts& counts)
{
    // Each level is made and opened relative to the descriptor of the level above, which is then
    // closed, so at most two folder descriptors are open and no call sees a long path. For
    // example, 2,000 levels of 255-byte names make a path of about 512,000 bytes.
    int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (std::size_t level = 0; level < depth; ++level) {
        if (fd < 0 || ::mkdirat(fd, name.c_str(), 0755) != 0) {
            throw std::runtime_error("cannot make a chain folder below " + root);
        }
        const int next = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = next;
        const int file = ::openat(fd, "f.mp3", O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        if (file < 0 || ::ftruncate(file, 4096) != 0) {
            throw std::runtime_error("cannot make a chain file below " + root);
        }
        ::close(file);
        ++counts.folders;
        ++counts.files;
        ++counts.mp3Files;
    }
    ::close(fd);
}

} // namespace

TreeCounts MakeTree(const std::string& root, const TreeShape& shape)
{
    if (shape.deepChains > 0) {
        TreeCounts counts;
        MakeFolder(root);
        // Two chains of deepChains levels each, so 2,000 gives 4,000 folders, 4,000 files and
        // 4,000 mp3s.
        MakeChain(root, std::string(255, 'n'), shape.deepChains, counts);
        MakeChain(root, "d", shape.deepChains, counts);
        return counts;
    }
    std::mt19937 random(shape.seed);
    // Draws uniformly from 0 to n-1, so n must be at least 1.
    const auto below = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };

    TreeCounts counts;
    std::vector<std::string> folders{root};
    std::vector<std::size_t> depths{0};
    MakeFolder(root);
    const auto add = [&](std::size_t parent) {
        // The number is the folder's index, so names never repeat; the first folder added is
        // "Folder 1".
        folders.push_back(folders[parent] + "/Folder " + std::to_string(folders.size()));
        depths.push_back(depths[parent] + 1);
        MakeFolder(folders.back());
        ++counts.folders;
    };
    if (shape.layout == TreeShape::Layout::HugeFolder) {
        add(0);
        // Only the new folder stays in the list, so every file is drawn into it.
        folders.erase(folders.begin()); // every file goes into the one folder
    }
    constexpr std::size_t kHubs = 40;
    constexpr std::size_t kBroadDepth = 8;
    // The loop stops once folders holds the root plus shape.folders more.
    while (shape.layout != TreeShape::Layout::HugeFolder && folders.size() <= shape.folders) {
        if (shape.layout == TreeShape::Layout::Broad) {
            // Half the folders go below one of the first few, the rest below
            // any folder less than 8 deep.
            std::size_t parent =
                below(2) == 0 ? below(std::min(folders.size(), kHubs)) : below(folders.size());
            // Redraws until the parent is less than 8 deep; the root, at depth 0, always
            // qualifies.
            while (depths[parent] >= kBroadDepth)
                parent = below(folders.size());
            add(parent);
            continue;
        }
        // Parents drawn mostly from recent folders give deep, bushy trees.
        const std::size_t recent = std::min<std::size_t>(folders.size(), 64);
        // Half the draws take one of the up to 64 newest folders, with indices from size-64 to
        // size-1.
        add(below(2) == 0 ? folders.size() - 1 - below(recent) : below(folders.size()));
    }
    for (std::size_t i = 0; i < shape.files; ++i) {
        std::string name = "Track " + std::to_string(i);
        if (shape.allMp3 || below(10) == 0) {
            name += below(5) == 0 ? ".MP3" : ".mp3";
            ++counts.mp3Files;
        } else {
            name += kOtherExtensions[below(std::size(kOtherExtensions))];
        }
        // Lengths run from 0 to 12 MiB less one byte.
        const auto length = static_cast<off_t>(below(12u << 20));
        MakeSparseFile(folders[below(folders.size())] + "/" + name, length);
        ++counts.files;
    }
    return counts;
}

} // namespace tunelode::bench
