// The walk with folders read ahead on worker threads shows the same rows,
// pumps at the same points and asks the pattern as often as the walk that
// reads every folder itself. Built also with the thread sanitizer.
#include "scan/read_ahead.h"
#include "scan/scan_engine.h"

#include "tests/fakes/memory_file_system.h"
#include "tests/fakes/recording_pump.h"
#include "tests/fakes/recording_row_sink.h"
#include "tests/fakes/wait_until.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace tunelode::scan {
namespace {

using fakes::MemoryFileSystem;
using Strings = std::vector<std::string>;

struct Outcome {
    Strings log;
    int queries = 0;
    float total = 0;
    int openAfter = 0;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* out)
{
    *out << o.log.size() << " log lines, " << o.queries << " queries, total " << o.total << ", "
         << o.openAfter << " folders left open";
}

// A walk: a drive, and what the user does at the pumps (by pump number).
struct Walk {
    const char* name;
    std::function<void(MemoryFileSystem&)> build;
    std::function<void(int pumpNumber, std::string& pattern, ScanEngine& engine)> atPump;
};

Outcome RunWalk(const Walk& walk, unsigned threads, std::size_t maxKeptFolders = 64)
{
    const auto sharedFs = std::make_shared<MemoryFileSystem>();
    MemoryFileSystem& fs = *sharedFs;
    walk.build(fs);
    fs.setMaxKeptFolders(maxKeptFolders);
    Outcome outcome;
    fakes::RecordingRowSink sink{&outcome.log};
    fakes::RecordingPump pump{&outcome.log};
    std::string pattern = "*.mp3";
    ScanEngine engine{sharedFs,          sink, pump, platform::NumberLocale{}, SizeTextStyle::ShortestForm,
                      {threads, threads}};
    pump.separateWaits([] { return scan::ScanEngine::waitingForFolder(); });
    if (walk.atPump)
        pump.onPump([&] { walk.atPump(pump.count(), pattern, engine); });
    EXPECT_TRUE(engine.RunScan(MemoryFileSystem::driveEntry("c:"), [&] {
        ++outcome.queries;
        return pattern;
    }));
    outcome.total = engine.RunningTotal();
    // Folders left behind by a stopped walk close on threads of their own.
    fakes::WaitUntil([&] { return fs.openFolderCount() == 0; });
    outcome.openAfter = fs.openFolderCount();
    return outcome;
}

// Folder `path` with an mp3, a wav and a hidden file.
void AddFiles(MemoryFileSystem& fs, const std::string& path, int n)
{
    const std::string prefix = path.empty() ? "" : path + "/";
    fs.addFile("c:", prefix + "song " + std::to_string(n) + ".mp3", 1'000u * n);
    fs.addFile("c:", prefix + "take " + std::to_string(n) + ".wav", 3'000u * n);
    fs.addFile("c:", prefix + ".hidden.mp3", 1, MemoryFileSystem::Visibility::Hidden);
}

// 300 levels; every level also holds a leaf folder listed before the way on,
// so many folders wait for their subfolders at once.
void BuildDeep(MemoryFileSystem& fs)
{
    std::string path;
    for (int level = 0; level < 300; ++level) {
        AddFiles(fs, path + (path.empty() ? "" : "/") + "leaf", level);
        path += (path.empty() ? "" : "/") + std::string("d");
        AddFiles(fs, path, level);
    }
}

// 400 folders below the root, one with 2,000 files.
void BuildWide(MemoryFileSystem& fs)
{
    for (int i = 0; i < 400; ++i)
        AddFiles(fs, "wide " + std::to_string(i), i);
    for (int i = 0; i < 2'000; ++i)
        fs.addFile("c:", "wide 7/many " + std::to_string(i) + ".mp3", i);
}

// A few levels of everything, some of it unreadable.
void BuildMixed(MemoryFileSystem& fs)
{
    for (int a = 0; a < 8; ++a) {
        for (int b = 0; b < 8; ++b) {
            const std::string path = "A" + std::to_string(a) + "/B" + std::to_string(b);
            AddFiles(fs, path, a * 8 + b);
            AddFiles(fs, path + "/C", b);
        }
        AddFiles(fs, "A" + std::to_string(a), a);
    }
    fs.failOpen("c:", "A1");
    fs.failOpen("c:", "A2/B3/C");
    fs.failReadAfter("c:", "A3/B0", 2);
    fs.failLength("c:", "A4/B4/song 36.mp3");
    fs.addOther("c:", "A5/link.mp3");
}

const Walk kWalks[] = {
    {"deep", BuildDeep, nullptr},
    {"wide", BuildWide, nullptr},
    {"unreadable folders and files", BuildMixed, nullptr},
    {"pattern changes between folders", BuildMixed,
     [](int pumpNumber, std::string& pattern, ScanEngine&) {
         if (pumpNumber % 7 == 0)
             pattern = pattern == "*.mp3" ? "*.wav" : pumpNumber % 3 ? "*" : "*.mp3";
     }},
    {"pattern changes in a deep walk", BuildDeep,
     [](int pumpNumber, std::string& pattern, ScanEngine&) {
         if (pumpNumber % 50 == 0)
             pattern = pattern == "*.mp3" ? "take*" : "*.mp3";
     }},
    {"stop", BuildWide,
     [](int pumpNumber, std::string&, ScanEngine& engine) {
         if (pumpNumber == 555)
             engine.requestStop();
     }},
};

TEST(ReadAheadWalk, GivesTheSameRowsPumpsAndQueriesAsAWalkWithoutIt)
{
    for (const Walk& walk : kWalks) {
        SCOPED_TRACE(walk.name);
        const Outcome plain = RunWalk(walk, 1);
        EXPECT_GT(plain.log.size(), 100u);
        EXPECT_EQ(plain.openAfter, 0);
        for (unsigned threads : {2u, 4u, 8u}) {
            SCOPED_TRACE(threads);
            EXPECT_EQ(RunWalk(walk, threads), plain);
            // Hardly any folder kept open: subfolders are reopened from the root.
            EXPECT_EQ(RunWalk(walk, threads, 1), plain);
        }
    }
}

TEST(ReadAheadWalk, WorkersReadFoldersAndStayWithinTheBoundAhead)
{
    const auto sharedFs = std::make_shared<MemoryFileSystem>();
    MemoryFileSystem& fs = *sharedFs;
    for (int i = 0; i < 3'000; ++i)
        fs.addFile("c:", "F" + std::to_string(i) + "/a.mp3", 1);
    fakes::RecordingRowSink sink;
    fakes::RecordingPump pump;
    ScanEngine engine{sharedFs, sink, pump, platform::NumberLocale{}, SizeTextStyle::ShortestForm, {4, 4}};
    pump.separateWaits([] { return scan::ScanEngine::waitingForFolder(); });
    int openedAtFirstPump = -1;
    pump.onPump([&] {
        if (openedAtFirstPump >= 0)
            return;
        // The walk stands still here: let the workers read as far as they
        // may, once they have begun, until they open no more.
        EXPECT_TRUE(fakes::WaitUntil([&] { return fs.openedCount() > 2; }));
        for (int before = -1; before != fs.openedCount();) {
            before = fs.openedCount();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        openedAtFirstPump = fs.openedCount();
    });
    ASSERT_TRUE(engine.RunScan(MemoryFileSystem::driveEntry("c:"), [] { return std::string("*.mp3"); }));
    EXPECT_EQ(sink.rowCount(), 3'000u);
    EXPECT_GT(fs.openedElsewhereCount(), 0);
    // The root, the first folder and what the workers hold or read ahead.
    EXPECT_LE(openedAtFirstPump, static_cast<int>(2 + ReadAhead::kAheadFolders + 4));
    EXPECT_GT(openedAtFirstPump, 2);
}

TEST(ReadAheadWalk, StoppedAtRandomPointsEndsCleanlyWithTheRowsUpToThere)
{
    std::mt19937 random(20'261'213);
    const Walk mixed = kWalks[2];
    const int pumps = static_cast<int>(RunWalk(mixed, 1).log.size()); // more than there are pumps
    for (int round = 0; round < 150; ++round) {
        const int stopAt = std::uniform_int_distribution<int>(1, pumps)(random);
        const unsigned threads = 1 + round % 8;
        SCOPED_TRACE(testing::Message() << "stop at pump " << stopAt << ", " << threads << " threads");
        const Walk stopped{"", mixed.build, [stopAt](int pumpNumber, std::string&, ScanEngine& engine) {
                               if (pumpNumber == stopAt)
                                   engine.requestStop();
                           }};
        EXPECT_EQ(RunWalk(stopped, threads, 1 + round % 3), RunWalk(stopped, 1));
    }
}

} // namespace
} // namespace tunelode::scan
