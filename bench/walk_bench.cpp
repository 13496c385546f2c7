// Times the scan engine's walk over the POSIX file system against
//   find ROOT -xdev -type f -iname '*.mp3' -printf '%s\n'
// on the same generated tree, in one run: several rounds, medians, ratio;
// with fd-find installed, also
//   fdfind -u -j8 -t f -e mp3 -S +0b '' ROOT
// as a reference figure.
//
// Usage: walk_bench [tree options, see bench_support.h] [--threads N[,N...]]
// --threads: the engine's read-ahead worker counts to time (default: the
// engine's own); 0 walks with no read-ahead.

#include "bench/bench_support.h"
#include "platform/posix/posix_drive_catalog.h"
#include "platform/posix/posix_file_system.h"
#include "scan/scan_engine.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace tunelode;
using bench::Median;
using bench::Milliseconds;

// Keeps nothing, as a list that costs nothing would.
class NullSink : public platform::RowSink {
public:
    std::size_t rowCount() const override { return rows; }
    std::size_t addRow(std::string, std::string, std::uint64_t) override { return rows++; }
    void setSizeText(std::size_t, std::string) override {}
    void setFolder(std::size_t, platform::FolderRef) override {}
    std::size_t rows = 0;
};

class NullPump : public platform::EventPump {
public:
    void pump() override {}
};

std::size_t RunEngine(const std::string& root, unsigned threads)
{
    posix::PosixFileSystem fs;
    NullSink sink;
    NullPump pump;
    scan::ScanEngine engine(fs, sink, pump, {}, scan::SizeTextStyle::ShortestForm, threads);
    engine.RunScan(posix::DriveOnFolder('c', root).value(), [] { return std::string("*.mp3"); });
    return sink.rows;
}

std::vector<unsigned> ThreadCounts(const bench::Options& options)
{
    std::vector<unsigned> counts;
    for (std::size_t i = 0; i + 1 < options.rest.size(); ++i) {
        if (options.rest[i] == "--threads") {
            std::stringstream list(options.rest[i + 1]);
            for (std::string item; std::getline(list, item, ',');)
                counts.push_back(static_cast<unsigned>(std::atoi(item.c_str())));
        }
    }
    if (counts.empty())
        counts.push_back(scan::ScanEngine::kReadAheadThreads);
    return counts;
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Options options = bench::ParseOptions(argc, argv);
    bench::EnsureTree(options);
    const std::string& root = options.root;
    const int rounds = options.rounds ? options.rounds : (options.cold ? 3 : 9);
    const std::vector<unsigned> threadCounts = ThreadCounts(options);
    const bool withFd = bench::FdInstalled();
    const auto prepare = [&] {
        if (options.cold)
            bench::DropCaches();
    };

    // The first runs also warm the page cache for all.
    const std::size_t found = bench::RunFind(root, true);
    for (unsigned threads : threadCounts) {
        const std::size_t listed = RunEngine(root, threads);
        if (found != listed) {
            std::printf("find lists %zu files, the engine with %u threads %zu: the tree has names the "
                        "engine treats differently\n",
                        found, threads, listed);
            return 1;
        }
    }
    std::printf("%s, %d rounds, %zu files listed\n",
                options.cold ? "cold (caches dropped before each run)" : "warm", rounds, found);
    std::vector<double> findTimes, fdTimes;
    std::vector<std::vector<double>> engineTimes(threadCounts.size());
    for (int round = 0; round < rounds; ++round) {
        // Alternate who goes first, so neither always runs on a cache the other just warmed.
        const auto runFind = [&] {
            prepare();
            findTimes.push_back(Milliseconds([&] { bench::RunFind(root, false); }));
        };
        if (round % 2 == 0)
            runFind();
        for (std::size_t t = 0; t < threadCounts.size(); ++t) {
            prepare();
            engineTimes[t].push_back(Milliseconds([&] { RunEngine(root, threadCounts[t]); }));
        }
        if (withFd) {
            prepare();
            fdTimes.push_back(Milliseconds([&] { bench::RunFd(root); }));
        }
        if (round % 2 == 1)
            runFind();
    }
    const double findMedian = Median(findTimes);
    std::printf("find median %.1f ms\n", findMedian);
    for (std::size_t t = 0; t < threadCounts.size(); ++t) {
        const double median = Median(engineTimes[t]);
        std::printf("engine, %u read-ahead threads: median %.1f ms  ratio %.3f\n", threadCounts[t], median,
                    median / findMedian);
    }
    if (withFd) {
        const double median = Median(fdTimes);
        std::printf("fd -j8 (reference): median %.1f ms  ratio %.3f\n", median, median / findMedian);
    } else {
        std::printf("fd-find is not installed: no fd reference figure\n");
    }
    return 0;
}
