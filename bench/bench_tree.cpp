#include "bench/bench_tree.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <stdexcept>
#include <vector>

namespace tunelode::bench {
namespace {

constexpr const char* kOtherExtensions[] = {".txt", ".jpg", ".wav", ".flac", ".pdf", ".ogg", ".mp4", ".dat"};

void MakeFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0755) != 0) {
        throw std::runtime_error("cannot make folder " + path);
    }
}

void MakeSparseFile(const std::string& path, off_t length)
{
    const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0 || ::ftruncate(fd, length) != 0) {
        throw std::runtime_error("cannot make file " + path);
    }
    ::close(fd);
}

} // namespace

TreeCounts MakeTree(const std::string& root, const TreeShape& shape)
{
    std::mt19937 random(shape.seed);
    const auto below = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };

    TreeCounts counts;
    std::vector<std::string> folders{root};
    MakeFolder(root);
    while (folders.size() <= shape.folders) {
        // Parents drawn mostly from recent folders give deep, bushy trees.
        const std::size_t recent = std::min<std::size_t>(folders.size(), 64);
        const std::size_t parent = below(2) == 0 ? folders.size() - 1 - below(recent) : below(folders.size());
        folders.push_back(folders[parent] + "/Folder " + std::to_string(folders.size()));
        MakeFolder(folders.back());
        ++counts.folders;
    }
    for (std::size_t i = 0; i < shape.files; ++i) {
        std::string name = "Track " + std::to_string(i);
        if (shape.allMp3 || below(10) == 0) {
            name += below(5) == 0 ? ".MP3" : ".mp3";
            ++counts.mp3Files;
        } else {
            name += kOtherExtensions[below(std::size(kOtherExtensions))];
        }
        const auto length = static_cast<off_t>(below(12u << 20));
        MakeSparseFile(folders[below(folders.size())] + "/" + name, length);
        ++counts.files;
    }
    return counts;
}

} // namespace tunelode::bench
