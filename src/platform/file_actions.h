#pragma once

#include "platform/file_location.h"

#include <cstdint>
#include <optional>

namespace tunelode::platform {

// Threads: any thread, several at once. Every call may wait on a file system
// for as long as it takes, so the user-interface thread makes none.

// File attribute bits, with their Windows values. An attribute set is a plain
// number compared whole, so the names are scoped by a struct rather than by an
// enum class.
struct FileAttribute {
    enum : std::uint32_t {
        ReadOnly = 1,
        Hidden = 2,
        System = 4,
        Directory = 16,
        Archive = 32,
    };
};

// Acting on one listed file. The file is reached from its drive's root
// through real folders only: when a folder on the way has become a link or
// another mount, or the drive's root is no longer the file system that was
// walked, or the name now stands for another file than the one listed
// (FileLocation::fileId), the file counts as missing.
class FileActions {
public:
    virtual ~FileActions() = default;
    // Removes exactly that file. False when it cannot be removed: read-only,
    // missing, not a regular file, access denied. Never removes a folder or
    // a link's target.
    virtual bool deleteFile(const FileLocation& file) = 0;
    // The attribute set, or nothing when the file cannot be examined.
    virtual std::optional<std::uint32_t> attributes(const FileLocation& file) = 0;
};

} // namespace tunelode::platform
