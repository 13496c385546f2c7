#pragma once

#include "platform/drive_catalog.h"

namespace tunelode::posix {

// The machine's drives as DriveMap letters them, one entry per drive: the
// letter, a colon, a space and the mount point in brackets ("c: [/]",
// "d: [/home]"). The current entry is the drive of the current folder.
class PosixDriveCatalog : public platform::DriveCatalog {
public:
    std::vector<std::string> entryTexts() const override;
    std::size_t currentEntry() const override;
};

} // namespace tunelode::posix
