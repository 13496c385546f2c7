// Times the scan engine's walk over the POSIX file system against
//   find ROOT -xdev -type f -iname '*.mp3' -printf '%s\n'
// on the same generated tree, in one run: several rounds, medians, ratio.
//
// Usage: walk_bench [ROOT] [ROUNDS]. ROOT is made (see bench_tree.h) when it
// does not exist, and kept for later runs; by default it is a folder in the
// temporary folder.

#include "bench_tree.h"
#include "posix/posix_file_system.h"
#include "scan/scan_engine.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using namespace tunelode;
using Clock = std::chrono::steady_clock;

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

// Runs find; with `countLines` its output is read back and its lines counted,
// else it goes to /dev/null.
std::size_t RunFind(const std::string& root, bool countLines)
{
    std::vector<std::string> args = {"find", root, "-xdev", "-type", "f", "-iname", "*.mp3", "-printf", "%s\n"};
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    int pipeFds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (countLines && ::pipe(pipeFds) == 0) {
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    if (posix_spawnp(&pid, "find", &actions, nullptr, argv.data(), environ) != 0) {
        std::perror("find");
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::size_t lines = 0;
    if (pipeFds[0] >= 0) {
        ::close(pipeFds[1]);
        char buffer[65536];
        for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
            lines += static_cast<std::size_t>(std::count(buffer, buffer + n, '\n'));
        }
        ::close(pipeFds[0]);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return lines;
}

std::size_t RunEngine(const std::string& root)
{
    posix::PosixFileSystem fs(posix::DriveMap({{'c', root}}));
    NullSink sink;
    NullPump pump;
    scan::ScanEngine engine(fs, sink, pump, {}, scan::SizeTextStyle::ShortestForm);
    engine.RunScan("c:", [] { return std::string("*.mp3"); });
    return sink.rows;
}

template <class F>
double Milliseconds(F&& run)
{
    const auto start = Clock::now();
    run();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string root = argc > 1 ? argv[1]
        : (std::filesystem::temp_directory_path() / "tunelode-bench-tree").string();
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;

    if (!std::filesystem::exists(root)) {
        std::printf("making the tree in %s ...\n", root.c_str());
        const bench::TreeCounts counts = bench::MakeTree(root, {});
        std::printf("%zu folders, %zu files, %zu mp3\n", counts.folders, counts.files, counts.mp3Files);
    }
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
    std::printf("rounds %d  find median %.1f ms  engine median %.1f ms  ratio %.3f (target <= 1.0)\n",
                rounds, findMedian, engineMedian, engineMedian / findMedian);
    return 0;
}
