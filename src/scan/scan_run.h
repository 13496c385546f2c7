#pragma once

#include "list/file_list.h"
#include "platform/ui.h"
#include "scan/scan_engine.h"

#include <functional>
#include <string>

namespace tunelode::scan {

// One walk into the main window's list, as the scan dialog and the rescan run
// it: the busy cursor on the window that runs it while the engine walks, the
// default cursor after. Rows that arrived while the list was sorted are put
// in order at the end. When the drive cannot be walked (its root cannot be
// opened or read, or it is no longer the mount it was listed with) the user
// is told, and the result is false.
bool RunListedScan(ScanEngine& engine, platform::Window& busyWindow, list::FileList& list,
                   platform::MessageBoxes& messages, const platform::DriveEntry& drive,
                   const std::function<std::string()>& patternQuery);

} // namespace tunelode::scan
