#pragma once

#include "bench/bench_tree.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tunelode::bench {

// What every benchmark of a generated tree takes:
//   [--million] [--size FOLDERS,FILES] [--all-mp3]
//   [--shape bushy|broad|huge-folder|deep] [--deep]
//   [--cold] [--slow-ms N] [--rounds N] [--root FOLDER | ROOT]
// --million: 100,000 folders and 10^6 files instead of 20,000 and 200,000;
// --size: those two numbers given;
// --all-mp3: every file an mp3; --shape: the tree's layout (bench_tree.h;
// deep, or --deep: two chains of 2,000 nested folders, names of 255 bytes
// and of 1, an mp3 in each); --cold: every cache dropped before each timed
// run (needs root: without it the benchmark says so and stops); --slow-ms:
// the tree seen through a FUSE file system that answers every request after
// N ms (see SlowMount); --root: any existing folder (the system drive: /),
// walked as it is, never made; --ext: look for another extension than mp3.
// ROOT is made when missing and kept; by default a folder in the temporary
// folder named after the shape.
struct Options {
    std::string root;
    TreeShape shape;
    bool cold = false;
    bool existing = false;         // --root: a folder of the machine, not a generated tree
    int slowMs = -1;               // --slow-ms
    std::string extension = "mp3"; // --ext: the files looked for, "*.EXT"
    int rounds = 0;                // 0: the benchmark's own default
    std::vector<std::string> rest; // arguments of the benchmark's own
};
Options ParseOptions(int argc, char** argv);

// The generated tree of `options`, made when missing (nothing for --root).
void EnsureTree(const Options& options);

// The tree of `options` seen through bench/slow_fuse (built beside the
// benchmark), which answers every request after `slowMs`, served by many
// threads, with no attribute or entry cached by the kernel: every run finds
// the same slow drive. `root` is the mount point while it lives, empty when
// FUSE is missing (the reason is printed).
class SlowMount {
public:
    SlowMount(const std::string& tree, int slowMs, const char* argv0);
    ~SlowMount();
    SlowMount(const SlowMount&) = delete;
    SlowMount& operator=(const SlowMount&) = delete;
    std::string root;

private:
    int pid_ = -1;
};

// The folder a benchmark walks: the tree of `options`, or with --slow-ms
// that tree through a SlowMount kept in `slow`. Empty when the slow drive
// cannot be mounted (the reason is printed).
std::string DriveRoot(const Options& options, const char* argv0, std::unique_ptr<SlowMount>& slow);

// A line of what ran, for the figures: the load average and the processors.
void PrintLoad();

// Before a cold run: writes back and drops the page, dentry and inode caches.
// Stops the program with a clear message when it may not.
void DropCaches();

// The reference every speed figure is compared with, on the same tree:
//   find ROOT -xdev -type f -iname '*.mp3' -printf '%s\n'
// With `countLines` its output is read back and its lines counted, else it
// goes to /dev/null.
std::size_t RunFind(const std::string& root, bool countLines, const std::string& extension = "mp3");

// A reference figure only, when fd-find is installed:
//   fdfind -u -j8 -t f -e mp3 -S +0b '' ROOT
// (output to /dev/null), with --one-file-system on a folder of the machine,
// as find's -xdev and the program stay on one drive. False when it is not
// installed.
bool FdInstalled();
void RunFd(const std::string& root, const std::string& extension = "mp3", bool oneFileSystem = false);

template <class F> double Milliseconds(F&& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A line of /proc/self/status ("VmHWM:", "VmRSS:") in KiB.
long StatusKiB(const std::string& field);

} // namespace tunelode::bench
