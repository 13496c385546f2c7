#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tunelode::platform {

// The machine's drives as a drive list shows them. Every entry text begins
// with the drive letter and a colon ("c: [/]"); those two characters name
// the drive to the file system.
class DriveCatalog {
public:
    virtual ~DriveCatalog() = default;
    // Read afresh on each call: drives come and go.
    virtual std::vector<std::string> entryTexts() const = 0;
    // Index into entryTexts() of the drive holding the process's current folder.
    virtual std::size_t currentEntry() const = 0;
};

} // namespace tunelode::platform
