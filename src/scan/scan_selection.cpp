/*
 * Builds the selection that a closed dialog stands for: the catalog's current drive and the
 * Pattern control's starting text.
 */
#include "scan/scan_selection.h"

#include "scan/scan_drive_layout.h"

namespace tunelode::scan {

ScanSelection FreshSelection(const platform::DriveCatalog& drives)
{
    const auto entries = drives.entries();
    const std::size_t current = drives.currentEntry();
    ScanSelection selection;
    // An out-of-range current index leaves the drive default-constructed.
    if (current < entries.size())
        selection.drive = entries[current];
    // Found by name; with no such control the pattern stays empty.
    for (const auto& control : ScanDriveLayout().controls)
        if (control.name == "Pattern")
            selection.pattern = control.text;
    return selection;
}

} // namespace tunelode::scan
