#include "scan/scan_selection.h"

#include "scan/scan_drive_layout.h"

namespace tunelode::scan {

std::string DriveOfEntry(const std::string& entryText) { return entryText.substr(0, 2); }

ScanSelection FreshSelection(const platform::DriveCatalog& drives)
{
    const auto entries = drives.entries();
    const std::size_t current = drives.currentEntry();
    ScanSelection selection;
    if (current < entries.size())
        selection.drive = entries[current];
    for (const auto& control : ScanDriveLayout().controls)
        if (control.name == "Pattern")
            selection.pattern = control.text;
    return selection;
}

} // namespace tunelode::scan
