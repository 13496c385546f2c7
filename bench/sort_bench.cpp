// Times sorting the main window's list by each column, as a header click
// does, with the user's collation: until the new order is in the list, and
// the parts of it the user-interface thread spends asking for the sort and
// putting the rows in the new order. Then a burst of ten clicks on Filename, 20 ms
// apart, the user-interface thread handling what is posted between them:
// how many orders it shows, when the last shows, and its longest step.
//
// Usage: sort_bench [ROWS] [ROUNDS] [--long-folder]; 200,000 rows in 20,000
// folders by default. --long-folder: every row in one folder whose text is
// 4,000 characters long; also gives the peak memory the sorts added.

#include "bench/bench_support.h"
#include "list/file_list.h"
#include "platform/posix/posix_collator.h"
#include "tests/fakes/queued_ui_thread.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

int main(int argc, char** argv)
{
    using namespace tunelode;
    const std::size_t rows = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200'000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const bool longFolder = argc > 3 && std::string(argv[3]) == "--long-folder";

    posix::PosixCollator collator;
    fakes::QueuedUiThread uiThread; // the bench's thread stands for the user-interface thread
    list::FileList list(collator, uiThread);
    std::mt19937 random(20260101);
    std::vector<platform::FolderRef> folders;
    const platform::FolderRef music = platform::Folder::child(platform::Folder::root('c', "/"), "Music");
    std::vector<platform::FolderRef> artists;
    for (int a = 0; a < 5000; ++a)
        artists.push_back(platform::Folder::child(music, "Artist " + std::to_string(a)));
    for (std::size_t f = 0; f < rows / 10; ++f)
        folders.push_back(platform::Folder::child(artists[random() % 5000], "Album " + std::to_string(f)));
    platform::FolderRef deep = platform::Folder::root('c', "/");
    for (int level = 0; level < 40; ++level) // "C:" and 40 times a backslash and 99 letters
        deep = platform::Folder::child(deep, std::string(99, static_cast<char>('a' + level % 26)));
    for (std::size_t r = 0; r < rows; ++r) {
        const std::size_t at = list.addRow("Track " + std::to_string(random() % 1'000'000) + ".mp3", "", 0);
        list.setSizeText(at, std::to_string(random() % 12) + "." + std::to_string(random() % 100) + " Mb");
        list.setFolder(at, longFolder ? deep : folders[r / 10]);
    }
    const long peakBefore = bench::StatusKiB("VmHWM:");

    const char* names[] = {"Filename", "Path", "Size(Mb)"};
    for (int column = 0; column < 3; ++column) {
        std::vector<double> times, askTimes, applyTimes;
        for (int round = 0; round < rounds; ++round) {
            list.setSortColumn(column);
            list.setSortDirection(round % 2);
            double ask = 0, apply = 0;
            times.push_back(bench::Milliseconds([&] {
                ask = bench::Milliseconds([&] { list.sortRows(); });
                uiThread.waitUntilPosted();
                apply = bench::Milliseconds([&] { uiThread.runPosted(); });
            }));
            askTimes.push_back(ask);
            applyTimes.push_back(apply);
        }
        std::printf("%zu rows by %-9s median %.1f ms, of which on the user-interface thread %.1f ms asking "
                    "and %.1f ms showing\n",
                    rows, names[column], bench::Median(times), bench::Median(askTimes),
                    bench::Median(applyTimes));
    }
    std::printf("peak memory added by the sorts: %ld KiB\n", bench::StatusKiB("VmHWM:") - peakBefore);

    // The burst: each click as the window's handler makes it.
    int ordersShown = 0;
    double longestStep = 0, lastShown = 0;
    const auto start = std::chrono::steady_clock::now();
    const auto step = [&](auto&& work) { longestStep = std::max(longestStep, bench::Milliseconds(work)); };
    list.setSortColumn(0);
    for (int click = 0; click < 10; ++click) {
        step([&] {
            list.setSortDirection(list.sortDirection() == 0 ? 1 : 0);
            list.sortRows();
        });
        const auto next = start + std::chrono::milliseconds(20 * (click + 1));
        while (std::chrono::steady_clock::now() < next) {
            uiThread.waitUntilPosted(std::chrono::duration_cast<std::chrono::milliseconds>(
                next - std::chrono::steady_clock::now()));
            step([&] { ordersShown += uiThread.runPosted(); });
        }
    }
    while (list.sortPending()) {
        uiThread.waitUntilPosted();
        step([&] { ordersShown += uiThread.runPosted(); });
    }
    lastShown = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("10 clicks on Filename 20 ms apart: %d orders shown, the last %.1f ms after the first click; "
                "longest step on the user-interface thread %.1f ms\n",
                ordersShown, lastShown, longestStep);
    return 0;
}
