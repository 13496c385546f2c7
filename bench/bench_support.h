#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace tunelode::bench {

// The reference every speed figure is compared with, on the same tree:
//   find ROOT -xdev -type f -iname '*.mp3' -printf '%s\n'
// With `countLines` its output is read back and its lines counted, else it
// goes to /dev/null.
std::size_t RunFind(const std::string& root, bool countLines);

// The generated tree at `root`, or by default in the temporary folder; made
// when missing (see bench_tree.h) and kept for later runs.
std::string EnsureTree(int argc, char** argv);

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

} // namespace tunelode::bench
