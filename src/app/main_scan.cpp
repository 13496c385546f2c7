// The two context-menu commands that scan again: the rescan straight into the
// main window, and a new choice of drive or pattern in the scan dialog.
#include "app/main_window.h"
#include "scan/new_pattern.h"
#include "scan/scan_run.h"
#include "scan/scan_selection.h"
#include "scan/summary_title.h"

namespace tunelode::app {

void Main::mnuScan_Click()
{
    if (activity_.running())
        return; // one scan at a time
    scan::ScanActivity::Claim claim(activity_);

    list_.clear();
    const scan::ScanSelection selection = scan::FreshSelection(services_.drives);
    scan::RunListedScan(engine_, *window_, list_, services_.messages, selection.drive,
                        [&selection] { return selection.pattern; });
    window_->setTitle(scan::SummaryTitle(list_.rowCount(), engine_.RunningTotal(), services_.locale));
}

void Main::mnuSelect_Click()
{
    if (activity_.running())
        return;
    engine_.resetTotal();
    scan::WriteNewPattern(services_.settings, "1");
    list_.clear();
    window_->hide();
    openScanDialog();
}

} // namespace tunelode::app
