#pragma once

#include "bench/bench_tree.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace tunelode::bench {

// What every benchmark of a generated tree takes:
//   [--million] [--all-mp3] [--deep] [--cold] [--rounds N] [ROOT]
// --million: 100,000 folders and 10^6 files instead of 20,000 and 200,000;
// --all-mp3: every file an mp3; --deep: two chains of 2,000 nested folders
// (names of 255 bytes, and of 1), an mp3 in each; --cold: every cache dropped before each
// timed run (needs root: without it the benchmark says so and stops).
// ROOT is made when missing and kept; by default a folder in the temporary
// folder named after the shape.
struct Options {
    std::string root;
    TreeShape shape;
    bool cold = false;
    int rounds = 0;                // 0: the benchmark's own default
    std::vector<std::string> rest; // arguments of the benchmark's own
};
Options ParseOptions(int argc, char** argv);

// The generated tree of `options`, made when missing.
void EnsureTree(const Options& options);

// Before a cold run: writes back and drops the page, dentry and inode caches.
// Stops the program with a clear message when it may not.
void DropCaches();

// The reference every speed figure is compared with, on the same tree:
//   find ROOT -xdev -type f -iname '*.mp3' -printf '%s\n'
// With `countLines` its output is read back and its lines counted, else it
// goes to /dev/null.
std::size_t RunFind(const std::string& root, bool countLines);

// A reference figure only, when fd-find is installed:
//   fdfind -u -j8 -t f -e mp3 -S +0b . ROOT
// (output to /dev/null). False when it is not installed.
bool FdInstalled();
void RunFd(const std::string& root);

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
