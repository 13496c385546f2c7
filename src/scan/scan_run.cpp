/*
 * Runs one engine walk into the main list and tells the user when the drive could not be walked.
 */
#include "scan/scan_run.h"

#include "text/folder_text.h"

namespace tunelode::scan {

bool RunListedScan(ScanEngine& engine, platform::Window& busyWindow, list::FileList& list,
                   platform::MessageBoxes& messages, const platform::DriveEntry& drive,
                   const std::function<std::string()>& patternQuery)
{
    // The drive is set on the list before the engine adds any row to it.
    list.setDrive(drive);
    busyWindow.setBusyCursor(true);
    const bool walked = engine.RunScan(drive, patternQuery);
    busyWindow.setBusyCursor(false);
    // Rows were appended during the walk, so a sorted list is re-sorted once here.
    if (list.sorted())
        list.sortRows();
    if (!walked) {
        messages.showError("Error!", "An error occurred while trying to scan the drive " +
                                         text::DriveRootText(drive.text) + "\\");
    }
    return walked;
}

} // namespace tunelode::scan
