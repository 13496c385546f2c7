#pragma once

#include "platform/drive_catalog.h"

namespace tunelode::win32 {

// The logical drives as a drive list box shows them: the lower-case letter,
// the colon and the volume label in brackets ("c: [system]"), or the letter
// and colon alone when a drive has no label or no medium.
class Win32DriveCatalog : public platform::DriveCatalog {
public:
    // Each bound to its root, "C:\\".
    std::vector<platform::DriveEntry> entries() const override;
    std::size_t currentEntry() const override;
};

} // namespace tunelode::win32
