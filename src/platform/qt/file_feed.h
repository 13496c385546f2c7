#pragma once

#include "platform/file_opener.h"

#include <atomic>
#include <functional>
#include <memory>

namespace tunelode::qt {

// Hands one file's bytes to a reader through a local socket, so that the
// reader (the media framework) never opens, stats or reads the file itself.
// A thread of its own opens the file with the FileOpener and copies it into
// the socket; the thread is never joined. When the feed goes, the reading
// end closes: a copy that still waits on the file (a mount that does not
// answer) stops at its next step and closes the file, and an open that
// answers late is closed unused.
class FileFeed {
public:
    // Null when no socket or thread could be made. `opened` runs on the
    // feed's thread once the file is open, with its length in bytes; not
    // when it cannot be opened.
    using OpenedHandler = std::function<void(long long length)>;
    static std::unique_ptr<FileFeed> start(platform::FileOpener& files, const platform::FileLocation& file,
                                           OpenedHandler opened);
    ~FileFeed();
    FileFeed(const FileFeed&) = delete;
    FileFeed& operator=(const FileFeed&) = delete;

    // The reading end: the file's bytes, then end of file; no bytes when
    // the file cannot be opened.
    int readEnd() const { return readEnd_; }

private:
    struct Shared {
        std::atomic<bool> wanted{true};
    };
    FileFeed(int readEnd, std::shared_ptr<Shared> shared) : readEnd_(readEnd), shared_(std::move(shared)) {}

    int readEnd_;
    std::shared_ptr<Shared> shared_;
};

} // namespace tunelode::qt
