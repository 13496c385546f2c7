#pragma once

#include "platform/file_system.h"
#include "scan/folder_listing.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tunelode::scan {

// How many threads read a walk's folders: it starts with `first` and adds
// more, up to `most`, while the walk waits for folders and more readers
// read clearly more per second (a drive that answers late serves many
// requests at once; a local disk, cold or warm, gains little beyond a few).
struct ReaderCount {
    unsigned first = 8;
    unsigned most = 64;
};

// Hands out the folders of one walk in its pre-order: a folder, then the
// subtree of each of its subfolders in the order its listing gave them.
//
// Reader threads read every folder, the walk's own thread none: several at
// once, the folder that comes soonest first. A large folder's files reach
// the walk in parts of kPartFiles while it is still being read; a drive's
// root comes whole, once its listing ended without error. A folder may be
// read while less than kAheadBytes of listings and kAheadFolders folders are
// held before it in the walk's order, so the readers may always read the
// folders the walk takes next, whatever is held further on. At most the file
// system's maxKeptFolders() folders are kept open for their subfolders; a
// subfolder whose parent was not kept is reopened from the drive's root.
//
// The readers are detached threads that share with the walk a state which
// holds the file system: neither the destructor nor any other call waits for
// a reader, and a reader blocked in the file system after its walk ended
// finishes alone, touching nothing but that state.
//
// Everything but the readers runs on the one thread that walks.
class ReadAhead {
public:
    static constexpr std::size_t kAheadBytes = std::size_t{4} << 20;
    static constexpr std::size_t kAheadFolders = 256;
    static constexpr std::size_t kPartFiles = 4096;

    // `patternText` as for setPattern().
    ReadAhead(std::shared_ptr<platform::FileSystemService> fileSystem, platform::DriveEntry drive,
              std::string patternText, ReaderCount readers);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The pattern whose matches get their lengths read, for folders read
    // from now on.
    void setPattern(const std::string& text);

    // The next part of the walk's listings, waiting at most `limit` for it:
    // null when it has not come by then, or after the last part (`ended`).
    std::unique_ptr<FolderListing> next(std::chrono::milliseconds limit, bool& ended);

    // Lengths of some files of a folder, read on a thread of its own.
    class Lengths {
    public:
        // True once read (waiting at most `limit`); then lengths() holds one
        // entry per name asked, nothing for a length that cannot be read.
        bool wait(std::chrono::milliseconds limit);
        const std::vector<std::optional<std::uint64_t>>& lengths() const { return lengths_; }

    private:
        friend class ReadAhead;
        struct Sync;
        std::shared_ptr<Sync> sync_;
        std::vector<std::optional<std::uint64_t>> lengths_;
    };
    Lengths askLengths(const platform::FolderRef& folder, std::vector<std::string> names);

    // Reader threads running for this walk now, and the most it has had.
    unsigned readers() const;
    unsigned mostReaders() const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

} // namespace tunelode::scan
