// Times the scan engine's walk over the POSIX file system against
//   find ROOT -xdev -type f -iname '*.mp3' -printf '%s\n'
// on the same generated tree, in one run: several rounds, medians, ratio;
// with fd-find installed, also
//   fdfind -u -j8 -t f -e mp3 -S +0b '' ROOT
// as a reference figure.
//
// Usage: walk_bench [tree options, see bench_support.h] [--threads N[,N...]]
// --threads: fixed numbers of reader threads to time, 0 for the engine's own
// (which adapts; the default). Each run also gives the longest time the
// walking thread went without pumping (what the window would freeze for).

#include "bench/bench_support.h"
#include "platform/posix/posix_drive_catalog.h"
#include "platform/posix/posix_file_system.h"
#include "scan/scan_engine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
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

// Notes the longest gap between two pumps.
class GapPump : public platform::EventPump {
public:
    void pump() override
    {
        const auto now = std::chrono::steady_clock::now();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
    double longest = 0;
};

struct EngineRun {
    std::size_t rows = 0;
    double longestPauseMs = 0;
    unsigned mostReaders = 0;
};

EngineRun RunEngine(const std::string& root, unsigned threads, const std::string& pattern)
{
    NullSink sink;
    GapPump pump;
    const scan::ReaderCount readers = threads ? scan::ReaderCount{threads, threads} : scan::ReaderCount{};
    scan::ScanEngine engine(std::make_shared<posix::PosixFileSystem>(), sink, pump, {},
                            scan::SizeTextStyle::ShortestForm, readers);
    engine.RunScan(posix::DriveOnFolder('c', root).value(), [&] { return pattern; });
    pump.pump();
    return {sink.rows, pump.longest, engine.mostReaders()};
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
        counts.push_back(0);
    return counts;
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Options options = bench::ParseOptions(argc, argv);
    bench::EnsureTree(options);
    std::unique_ptr<bench::SlowMount> slow;
    const std::string root = bench::DriveRoot(options, argv[0], slow);
    if (root.empty())
        return 0;
    const std::string pattern = "*." + options.extension;
    const int rounds = options.rounds ? options.rounds : (options.cold ? 3 : 9);
    const std::vector<unsigned> threadCounts = ThreadCounts(options);
    const bool withFd = bench::FdInstalled();
    const auto prepare = [&] {
        if (options.cold)
            bench::DropCaches();
    };

    // The first runs also warm the page cache for all.
    const std::size_t found = bench::RunFind(root, true, options.extension);
    for (unsigned threads : threadCounts) {
        const std::size_t listed = RunEngine(root, threads, pattern).rows;
        if (found != listed && !options.existing) {
            std::printf("find lists %zu files, the engine with %u threads %zu: the tree has names the "
                        "engine treats differently\n",
                        found, threads, listed);
            return 1;
        }
        if (found != listed)
            std::printf("find lists %zu files, the engine %zu (hidden files and other mounts differ)\n",
                        found, listed);
    }
    std::printf("%s, %d rounds, %zu files listed by find\n",
                options.cold ? "cold (caches dropped before each run)" : "warm", rounds, found);
    bench::PrintLoad();
    std::vector<double> findTimes, fdTimes;
    std::vector<std::vector<double>> engineTimes(threadCounts.size());
    std::vector<EngineRun> longest(threadCounts.size());
    for (int round = 0; round < rounds; ++round) {
        // Alternate who goes first, so neither always runs on a cache the other just warmed.
        const auto runFind = [&] {
            prepare();
            findTimes.push_back(Milliseconds([&] { bench::RunFind(root, false, options.extension); }));
        };
        if (round % 2 == 0)
            runFind();
        for (std::size_t t = 0; t < threadCounts.size(); ++t) {
            prepare();
            EngineRun run;
            engineTimes[t].push_back(Milliseconds([&] { run = RunEngine(root, threadCounts[t], pattern); }));
            longest[t].longestPauseMs = std::max(longest[t].longestPauseMs, run.longestPauseMs);
            longest[t].mostReaders = std::max(longest[t].mostReaders, run.mostReaders);
        }
        if (withFd) {
            prepare();
            fdTimes.push_back(Milliseconds([&] { bench::RunFd(root, options.extension, options.existing); }));
        }
        if (round % 2 == 1)
            runFind();
    }
    const double findMedian = Median(findTimes);
    const double fdMedian = withFd ? Median(fdTimes) : 0;
    std::printf("find median %.1f ms\n", findMedian);
    if (withFd)
        std::printf("fd -j8: median %.1f ms  ratio to find %.3f\n", fdMedian, fdMedian / findMedian);
    else
        std::printf("fd-find is not installed: no fd figure\n");
    for (std::size_t t = 0; t < threadCounts.size(); ++t) {
        const double median = Median(engineTimes[t]);
        std::printf("engine, %s%u readers at most: median %.1f ms  ratio to find %.3f",
                    threadCounts[t] ? "" : "adaptive, ", longest[t].mostReaders, median, median / findMedian);
        if (withFd)
            std::printf("  to fd %.3f", median / fdMedian);
        std::printf("  longest pause between pumps %.1f ms\n", longest[t].longestPauseMs);
    }
    bench::PrintLoad();
    return 0;
}
