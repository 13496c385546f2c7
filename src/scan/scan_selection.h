#pragma once

#include "platform/drive_catalog.h"

#include <string>

namespace tunelode::scan {

// What a scan works on: the drive list's entry, bound to the mount it stood
// for when listed, and the pattern text as the user left it.
struct ScanSelection {
    platform::DriveEntry drive;
    std::string pattern;
};

// What the scan dialog's controls give while it is closed: the values of a
// freshly opened dialog, the current drive and the starting pattern.
ScanSelection FreshSelection(const platform::DriveCatalog& drives);

} // namespace tunelode::scan
