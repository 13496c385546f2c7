#pragma once

#include "platform/file_location.h"

namespace tunelode::platform {

// Threads: any thread, several at once. Every call may wait on a file system
// for as long as it takes, so the user-interface thread makes none.

// Opening a listed file to read it. The file is reached as FileActions
// reaches it, from its drive's root through real folders only, and only a
// regular file of that drive is opened. Opening never waits: a named pipe,
// for one, would wait for a writer.
class FileOpener {
public:
    virtual ~FileOpener() = default;
    // A file descriptor open read-only on the file, which the caller owns
    // from then on; -1 when the file cannot be reached or is not a regular file.
    virtual int openForReading(const FileLocation& file) = 0;
};

} // namespace tunelode::platform
