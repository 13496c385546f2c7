#include "scan/scan_drive.h"

#include "scan/new_pattern.h"
#include "scan/scan_drive_layout.h"
#include "scan/scan_run.h"
#include "scan/summary_title.h"
#include "text/number_text.h"

namespace tunelode::scan {

ScanDrive::ScanDrive(platform::Services& services, platform::Window& mainWindow, list::FileList& list,
                     ScanActivity& activity)
    : services_(services), mainWindow_(mainWindow), list_(list), activity_(activity),
      window_(services.windows.create(ScanDriveLayout())), drives_(services.drives.entries()),
      engine_(services.fileSystem, list, services.pump, services.locale, SizeTextStyle::ShortestForm)
{
    std::vector<std::string> texts;
    for (const platform::DriveEntry& drive : drives_)
        texts.push_back(drive.text);
    window_->driveList("Drives").setEntries(texts, services.drives.currentEntry());
    window_->button("cmdScan").onClick([this] { cmdScan_Click(); });
    window_->button("cmdCancel").onClick([this] { cmdCancel_Click(); });
    window_->onCloseRequest([this] { cmdCancel_Click(); });
}

void ScanDrive::open() { window_->showModal(); }

void ScanDrive::cmdScan_Click()
{
    if (activity_.running())
        return; // one scan at a time
    ScanActivity::Claim claim(activity_);

    const std::string newPattern = ReadNewPattern(services_.settings);
    const platform::DriveEntry drive = listedDrive(window_->driveList("Drives").currentText());
    const bool walked = RunListedScan(engine_, *window_, list_, services_.messages, drive,
                                      [this] { return window_->comboBox("Pattern").text(); });
    if (!walked)
        return; // the dialog stays open for another choice

    mainWindow_.setTitle(SummaryTitle(list_.rowCount(), engine_.RunningTotal(), services_.locale));
    closeAndHandBack(newPattern);
}

void ScanDrive::cmdCancel_Click()
{
    if (engine_.running()) {
        // Leaving while the walk runs stops it; the scan then ends as usual
        // with the rows listed so far.
        engine_.requestStop();
        return;
    }
    closeAndHandBack(ReadNewPattern(services_.settings));
}

platform::DriveEntry ScanDrive::listedDrive(const std::string& entryText) const
{
    for (const platform::DriveEntry& drive : drives_)
        if (drive.text == entryText)
            return drive;
    return {entryText, {}}; // no root: the scan reports the drive cannot be walked
}

void ScanDrive::closeAndHandBack(const std::string& newPattern)
{
    window_->close();
    // The setting is read as a number, not compared as text, so "1.0" hands
    // back too; like every number the user may have typed, it is read with
    // the decimal separator of the user's locale.
    if (text::ValueOfText(newPattern, services_.locale) == 1.0)
        mainWindow_.show();
}

} // namespace tunelode::scan
