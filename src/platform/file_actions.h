#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tunelode::platform {

// File attribute bits, with their Windows values.
enum FileAttribute : std::uint32_t {
    ReadOnly = 1,
    Hidden = 2,
    System = 4,
    Directory = 16,
    Archive = 32,
};

// Acting on one file, given its native path (never a display text).
class FileActions {
public:
    virtual ~FileActions() = default;
    // Removes exactly that file. False when it cannot be removed: read-only,
    // missing, not a regular file, access denied. Never removes a folder or
    // a link's target.
    virtual bool deleteFile(const std::string& nativePath) = 0;
    // The attribute set, or nothing when the file cannot be examined.
    virtual std::optional<std::uint32_t> attributes(const std::string& nativePath) = 0;
};

} // namespace tunelode::platform
