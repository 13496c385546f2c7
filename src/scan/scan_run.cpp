#include "scan/scan_run.h"

#include "scan/scan_selection.h"

#include <cctype>

namespace tunelode::scan {

bool RunListedScan(ScanEngine& engine, platform::Window& busyWindow, list::FileList& list,
                   platform::MessageBoxes& messages, const platform::DriveEntry& drive,
                   const std::function<std::string()>& patternQuery)
{
    list.setDrive(drive);
    busyWindow.setBusyCursor(true);
    const bool walked = engine.RunScan(drive, patternQuery);
    busyWindow.setBusyCursor(false);
    if (list.sorted())
        list.sortRows();
    if (!walked) {
        std::string root = DriveOfEntry(drive.text);
        if (!root.empty())
            root[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(root[0])));
        messages.showError("Error!", "An error occurred while trying to scan the drive " + root + "\\");
    }
    return walked;
}

} // namespace tunelode::scan
