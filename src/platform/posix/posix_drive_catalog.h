#pragma once

#include "platform/drive_catalog.h"
#include "platform/posix/drive_map.h"

#include <optional>

namespace tunelode::posix {

// The machine's drives as DriveMap letters them, one entry per drive: the
// letter, a colon, a space and the mount point in brackets ("c: [/]",
// "d: [/home]"), bound to that mount. The current entry is the drive of the
// current folder.
class PosixDriveCatalog : public platform::DriveCatalog {
public:
    std::vector<platform::DriveEntry> entries() const override;
    std::size_t currentEntry() const override;
};

// The entry of a lettered drive.
platform::DriveEntry EntryOf(const Drive& drive);

// A drive standing for any folder (such as a fixture folder), bound to the
// mount that holds the folder now; the entry text is the letter, a colon and
// the folder in brackets. Nothing when the folder cannot be examined.
std::optional<platform::DriveEntry> DriveOnFolder(char letter, const std::string& folder);

} // namespace tunelode::posix
