#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tunelode::platform {

// A drive as the drive list showed it, bound to the file system it stood for
// at that moment. A scan walks that file system, and acting on a listed file
// starts at that root, so a drive letter is never turned into another mount
// later on.
struct DriveEntry {
    std::string text;          // "c: [/]": the letter and a colon, then the platform's own words
    std::string root;          // the native path of its root folder, ending in a separator ("/home/", "C:\")
    std::uint64_t mountId = 0; // which mount the root was, where the platform tells mounts apart
    std::uint64_t device = 0;  // the device of that mount, where the platform numbers devices
};

// The machine's drives as a drive list shows them. Every entry text begins
// with the drive letter and a colon ("c: [/]"); those two characters name
// the drive. Used on the user-interface thread only; a DriveEntry is a plain
// value that any thread may read.
class DriveCatalog {
public:
    virtual ~DriveCatalog() = default;
    // Read afresh on each call: drives come and go.
    virtual std::vector<DriveEntry> entries() const = 0;
    // Index into entries() of the drive holding the process's current folder.
    virtual std::size_t currentEntry() const = 0;
};

} // namespace tunelode::platform
