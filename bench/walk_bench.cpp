// Times the scan engine's walk over the POSIX file system against
//   find ROOT -xdev -type f -iname '*.mp3' -printf '%s\n'
// on the same generated tree, in one run: several rounds, medians, ratio.
//
// Usage: walk_bench [ROOT] [ROUNDS]. ROOT is made (see bench_tree.h) when it
// does not exist, and kept for later runs; by default it is a folder in the
// temporary folder.

#include "bench/bench_support.h"
#include "platform/posix/posix_drive_catalog.h"
#include "platform/posix/posix_file_system.h"
#include "scan/scan_engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace tunelode;
using bench::Median;
using bench::Milliseconds;
using bench::RunFind;

// Keeps nothing, as a list that costs nothing would.
class NullSink : public platform::RowSink {
public:
    std::size_t rowCount() const override { return rows; }
    std::uint64_t freeKeyNumber() const override { return rows; }
    std::size_t addRow(std::uint64_t, std::string, std::string) override { return rows++; }
    void setSizeText(std::size_t, std::string) override {}
    void setFolder(std::size_t, platform::FolderRef) override {}
    std::size_t rows = 0;
};

class NullPump : public platform::EventPump {
public:
    void pump() override {}
};

std::size_t RunEngine(const std::string& root)
{
    posix::PosixFileSystem fs;
    NullSink sink;
    NullPump pump;
    scan::ScanEngine engine(fs, sink, pump, {}, scan::SizeTextStyle::ShortestForm);
    engine.RunScan(posix::DriveOnFolder('c', root).value(), [] { return std::string("*.mp3"); });
    return sink.rows;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string root = bench::EnsureTree(argc, argv);
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    // The first runs also warm the page cache for both.
    const std::size_t found = RunFind(root, true);
    const std::size_t listed = RunEngine(root);
    std::printf("find lists %zu files, the engine %zu\n", found, listed);
    if (found != listed) {
        std::printf("the two disagree: the tree has names the engine treats differently\n");
        return 1;
    }
    std::vector<double> findTimes, engineTimes;
    for (int round = 0; round < rounds; ++round) {
        // Alternate who goes first, so neither always runs on a cache the other just warmed.
        if (round % 2 == 0) {
            findTimes.push_back(Milliseconds([&] { RunFind(root, false); }));
            engineTimes.push_back(Milliseconds([&] { RunEngine(root); }));
        } else {
            engineTimes.push_back(Milliseconds([&] { RunEngine(root); }));
            findTimes.push_back(Milliseconds([&] { RunFind(root, false); }));
        }
    }
    const double findMedian = Median(findTimes);
    const double engineMedian = Median(engineTimes);
    std::printf("rounds %d  find median %.1f ms  engine median %.1f ms  ratio %.3f (target <= 1.0)\n", rounds,
                findMedian, engineMedian, engineMedian / findMedian);
    return 0;
}
