#pragma once

#include "platform/file_system.h"
#include "scan/folder_listing.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tunelode::scan {

// Hands out the folders of one walk in its pre-order: a folder, then the
// subtree of each of its subfolders in the order its listing gave them.
//
// Worker threads read folders ahead of the walk, several at once, the folder
// that comes soonest first; each listing is read whole and its folder closed
// (unless its subfolders still have to be opened from it). The walk's own
// thread reads a folder itself when no worker has started it yet, so with
// no workers every folder is read on that thread, in order. At most
// kAheadBytes of listings, or kAheadFolders folders, are held ahead of the
// walk, and at most the file system's maxKeptFolders() folders are kept open
// for their subfolders; a subfolder whose parent was not kept is reopened
// from the drive's root.
//
// next(), setPattern() and reopen() are for the one thread that walks. The
// destructor stops the workers (a worker reading a long folder stops between
// two entries) and waits for them: no worker outlives the object.
class ReadAhead {
public:
    static constexpr std::size_t kAheadBytes = std::size_t{4} << 20;
    static constexpr std::size_t kAheadFolders = 256;

    // `patternText` as for setPattern().
    ReadAhead(platform::FileSystemService& fileSystem, platform::DriveEntry drive,
              std::unique_ptr<platform::OpenFolder> root, std::string patternText, unsigned workers);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The pattern whose matches get their lengths read, for folders read
    // from now on.
    void setPattern(const std::string& text);

    // The next folder of the walk, waiting for a worker reading it; null
    // after the last.
    std::unique_ptr<FolderListing> next();

    // The folder of a listing opened again, from the drive's root.
    std::unique_ptr<platform::OpenFolder> reopen(const platform::FolderRef& folder);

private:
    enum class State { Pending, Reading, Done };
    struct Node {
        platform::FolderRef parent; // null for the root
        std::string name;
        std::shared_ptr<platform::OpenFolder> openParent; // null when the parent was not kept open
        std::unique_ptr<platform::OpenFolder> open;       // the root, opened already
        State state = State::Pending;
        std::unique_ptr<FolderListing> listing;
        std::vector<std::string> subfolders;
        std::size_t bytes = 0;
        bool counted = false; // read by a worker, so counted in aheadFolders_
    };
    struct Matcher;
    using Position = std::list<Node>::iterator;

    void work();
    Position firstPending();
    bool roomAhead() const;
    bool belowResumeMark() const;
    // Reads the folder of `node`; returns it when kept open for its subfolders.
    std::shared_ptr<platform::OpenFolder> read(Node& node, Matcher& matcher, const std::string& patternText);
    void finish(Position at, std::shared_ptr<platform::OpenFolder> kept);

    platform::FileSystemService& fileSystem_;
    const platform::DriveEntry drive_;
    std::mutex mutex_;
    std::condition_variable workReady_;
    std::condition_variable listingReady_;
    std::list<Node> order_; // from the walk's next folder on, in the walk's order
    std::size_t aheadBytes_ = 0;
    std::size_t aheadFolders_ = 0;
    // Set when the workers reached the bound: they wait until the walk has
    // taken a quarter of what is held ahead, then all go on at once, rather
    // than one waking for each folder taken.
    bool full_ = false;
    std::string patternText_;
    std::atomic<bool> stopping_{false};
    std::atomic<std::size_t> keptOpen_{0};
    std::size_t maxKeptOpen_ = 0;
    std::unique_ptr<Matcher> ownMatcher_; // the walking thread's
    const std::size_t workerCount_;       // known before the workers start, unlike workers_.size()
    std::vector<std::thread> workers_;
};

} // namespace tunelode::scan
