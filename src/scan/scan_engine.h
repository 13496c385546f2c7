#pragma once

#include "platform/event_pump.h"
#include "platform/file_system.h"
#include "platform/number_locale.h"
#include "platform/row_sink.h"
#include "scan/folder_listing.h"
#include "scan/read_ahead.h"
#include "scan/size_text.h"
#include "scan/wildcard.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tunelode::scan {

// The engine state of one window that runs scans: its style and its
// RunningTotal. A run walks one drive depth first, pre-order: a folder's
// matching files are listed (in the folder's order) before its subfolders are
// walked (in the file system's order). Each listed file becomes one row:
// key "k" and the sink's free key number, text the file name, then sub-item 2
// the size text, then sub-item 1 the folder. The pump runs once after each
// complete row and once after each folder's subtree, and otherwise only while
// the walk waits for a folder (below), never between a row and its sub-items.
//
// Folders are read by reader threads (see ReadAhead), never on the thread
// that walks: that thread never waits on the file system. While the folder
// it needs next is still being read it waits at most kWaitSlice at a time and
// pumps in between, so the windows answer and a stop acts however long the
// file system takes; a slow folder is waited for, never dropped.
//
// Runs on the one user-interface thread. Handlers reached through the pump
// may call requestStop(), but must not start another run on this engine nor
// destroy it while running().
class ScanEngine {
public:
    // The longest the walk waits for a folder without pumping: the pump's
    // own interval (see rules::ThrottledPump).
    static constexpr std::chrono::milliseconds kWaitSlice{10};

    ScanEngine(std::shared_ptr<platform::FileSystemService> fileSystem, platform::RowSink& rows,
               platform::EventPump& pump, platform::NumberLocale locale, SizeTextStyle style,
               ReaderCount readers = {});

    // Sets RunningTotal to zero and walks `drive` as it was listed. The pattern query is
    // asked afresh at the start of each folder's listing, so an edit made
    // during the walk applies from the next folder. A folder or file that
    // cannot be read is passed over. False when the drive's root cannot be
    // opened or read, or is no longer the mount it was listed with; nothing
    // is added then. Returns early, keeping the rows added, when a stop was
    // requested.
    bool RunScan(const platform::DriveEntry& drive, const std::function<std::string()>& patternQuery);

    // Megabytes listed by the last run (or the run under way), summed in
    // single precision as the size texts show them.
    float RunningTotal() const;
    void resetTotal();

    // The run under way returns at its next pump; the rows added stay.
    void requestStop();
    bool running() const;
    // True during the pumps a walk on the calling thread makes while it
    // waits for a folder (not those after a row or a folder's subtree).
    static bool waitingForFolder();
    // The most reader threads the last run had at once.
    unsigned mostReaders() const;

private:
    bool walk(ReadAhead& reader);
    bool nextPart(ReadAhead& reader, std::unique_ptr<FolderListing>& part);
    bool ListFiles(ReadAhead& reader, const FolderListing& listing);
    void addRow(const FolderListing& listing, const FolderListing::File& file, std::uint64_t length);
    const WildcardPattern& currentPattern();
    bool pumpAndContinue();
    bool pumpWhileWaiting();

    std::shared_ptr<platform::FileSystemService> fileSystem_;
    platform::RowSink& rows_;
    platform::EventPump& pump_;
    platform::NumberLocale locale_;
    SizeTextStyle style_;
    ReaderCount readers_;
    float runningTotal_ = 0.0f;
    bool running_ = false;
    unsigned mostReaders_ = 0;
    bool stopRequested_ = false;
    std::chrono::steady_clock::time_point lastPump_;
    const std::function<std::string()>* patternQuery_ = nullptr;
    std::string patternText_;
    std::optional<WildcardPattern> pattern_;
};

} // namespace tunelode::scan
