#pragma once

#include "list/file_list.h"
#include "platform/services.h"
#include "scan/scan_activity.h"
#include "scan/scan_engine.h"

#include <memory>
#include <string>
#include <vector>

namespace tunelode::scan {

// The modal dialog where the user picks a drive and a pattern and starts the
// scan that fills the main window's list. Created afresh for each opening.
class ScanDrive {
public:
    ScanDrive(platform::Services& services, platform::Window& mainWindow, list::FileList& list,
              ScanActivity& activity);
    ScanDrive(const ScanDrive&) = delete;
    ScanDrive& operator=(const ScanDrive&) = delete;

    // Shows the dialog modal; returns when it has closed.
    void open();

    void cmdScan_Click();
    void cmdCancel_Click();

private:
    void closeAndHandBack(const std::string& newPattern);
    // The drive behind the entry chosen, bound as it was when the dialog listed it.
    platform::DriveEntry listedDrive(const std::string& entryText) const;

    platform::Services& services_;
    platform::Window& mainWindow_;
    list::FileList& list_;
    ScanActivity& activity_;
    std::unique_ptr<platform::Window> window_;
    std::vector<platform::DriveEntry> drives_; // as listed when the dialog opened
    ScanEngine engine_;
};

} // namespace tunelode::scan
