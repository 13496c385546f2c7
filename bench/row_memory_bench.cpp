// Peak memory per row of the main window's list: fills list::FileList the way
// the scan engine does (ten rows per folder, sharing the folder object) and
// reads the process's peak resident size before and after.
//
// Usage: row_memory_bench [ROWS]   (default 200000)

#include "list/file_list.h"
#include "platform/posix/posix_collator.h"
#include "tests/fakes/queued_ui_thread.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

// A line of /proc/self/status ("VmHWM:", "VmRSS:") in KiB.
long StatusKiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string name;
    long value = 0;
    std::string unit;
    while (status >> name) {
        if (name == field) {
            status >> value;
            return value;
        }
        std::getline(status, unit);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace tunelode;
    const long rows = argc > 1 ? std::max(1L, std::atol(argv[1])) : 200'000;

    posix::PosixCollator collator;
    fakes::QueuedUiThread uiThread;
    list::FileList list(collator, uiThread);
    const long peakBefore = StatusKiB("VmHWM:");
    const long residentBefore = StatusKiB("VmRSS:");

    const platform::FolderRef music = platform::Folder::child(platform::Folder::root('c', "/"), "Music");
    platform::FolderRef artist, folder;
    for (long i = 0; i < rows; ++i) {
        if (i % 200 == 0)
            artist = platform::Folder::child(music, "Artist " + std::to_string(i / 200));
        if (i % 10 == 0)
            folder = platform::Folder::child(artist, "Album " + std::to_string(i / 10));
        const std::string name =
            std::to_string(i % 10 + 1) + " - Some Song Title " + std::to_string(i) + ".mp3";
        const std::size_t position = list.addRow(name, name, 0);
        list.setSizeText(position, "3.81 Mb");
        list.setFolder(position, folder);
    }
    const long peakAfter = StatusKiB("VmHWM:");
    const long residentAfter = StatusKiB("VmRSS:");
    const auto perRow = [&](long kib) {
        return static_cast<double>(kib) * 1024.0 / static_cast<double>(rows);
    };
    std::printf("%ld rows: peak +%ld KiB (%.0f bytes per row), resident +%ld KiB (%.0f bytes per row)\n",
                rows, peakAfter - peakBefore, perRow(peakAfter - peakBefore), residentAfter - residentBefore,
                perRow(residentAfter - residentBefore));
    return list.rowCount() == static_cast<std::size_t>(rows) ? 0 : 1;
}
