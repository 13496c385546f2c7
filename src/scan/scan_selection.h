#pragma once

#include "platform/drive_catalog.h"

#include <string>

namespace tunelode::scan {

// What a scan works on: the drive ("c:", the first two characters of a drive
// list entry) and the pattern text as the user left it.
struct ScanSelection {
    std::string drive;
    std::string pattern;
};

std::string DriveOfEntry(const std::string& entryText);

// What the scan dialog's controls give while it is closed: the values of a
// freshly opened dialog, the current drive and the starting pattern.
ScanSelection FreshSelection(const platform::DriveCatalog& drives);

} // namespace tunelode::scan
