// The context menu's commands. Delete asks the file system on a thread of its
// own, so a drive that answers late or never leaves the window answering; the
// row goes when the file has gone. Play opens the player window once and
// reuses it. Scan runs again straight into the main window; Select goes back
// to the scan dialog for a new drive or pattern. About is modal over the main
// window.
#include "app/main_window.h"

#include "actions/about.h"
#include "actions/play_file.h"
#include "app/detached_call.h"
#include "scan/new_pattern.h"
#include "scan/scan_run.h"
#include "scan/scan_selection.h"
#include "scan/summary_title.h"

namespace tunelode::app {
namespace {

struct DeleteOutcome {
    bool deleted = false;
    std::optional<std::uint32_t> attributes; // of the file left in place
};

// The player window shows its texts either way; this says why nothing is heard.
constexpr const char* kNoSoundDeviceText = "No sound output device was found: the file plays without sound.";

} // namespace

void Main::mnuDelete_Click()
{
    const list::Row* selected = list_.selectedRow();
    if (!selected)
        return;
    const std::string fullPath = selected->fullPath();
    const platform::FileLocation file = list_.location(*selected);

    if (!services_.messages.askYesNo("Delete file?", "Are you sure you want to delete '" +
                                                         std::string(selected->text()) + "' ?"))
        return;
    // The row is chosen after the answer, not before: the box runs a nested
    // event loop, and the row to remove is the one selected when the user
    // says Yes. With no selection left by then there is nothing to remove.
    const auto position = list_.selectedPosition();
    if (!position)
        return;
    const list::FileList::RowId removed = list_.idAt(*position);

    window_->setBusyCursor(true);
    RunDetached(
        services_.uiThread, alive_,
        [&files = services_.files, file] {
            DeleteOutcome outcome;
            outcome.deleted = files.deleteFile(file);
            if (!outcome.deleted)
                outcome.attributes = files.attributes(file);
            return outcome;
        },
        [this, removed, fullPath](DeleteOutcome outcome) {
            if (outcome.deleted) {
                window_->setBusyCursor(false);
                // Sorts, deletes and scans may have moved or removed the row meanwhile.
                if (const auto at = list_.positionOf(removed))
                    list_.removeAt(*at);
                return;
            }
            // Exact equality, not a bit test: the write-protection text is for a file
            // that is read-only and nothing else. Read-only and archived (33), hidden
            // or system, the file gets the general text, as users of the program know it.
            const std::string prompt =
                outcome.attributes == platform::FileAttribute::ReadOnly
                    ? "A write protection error occured while trying to delete the file "
                    : "An error occured while trying to delete the file ";
            services_.messages.showError("Error!", prompt + fullPath);
            window_->setBusyCursor(false);
        });
}

void Main::mnuPlay_Click()
{
    const list::Row* selected = list_.selectedRow();
    if (!selected)
        return;
    if (!player_ || !player_->isOpen()) {
        player_ = std::make_unique<actions::PlayFile>(services_.windows, selected->fullPath());
        player_->show();
    } // an open player stays where it is, as it is: not moved, not raised
    player_->play(std::string(selected->text()), list_.location(*selected));
    if (!toldNoSoundDevice_ && !player_->canBeHeard()) {
        toldNoSoundDevice_ = true;
        services_.messages.showError("Error!", kNoSoundDeviceText);
    }
}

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

void Main::mnuExit_Click() { services_.program.end(); }

void Main::mnuAbout_Click()
{
    actions::About about(services_.windows);
    about.showModal();
}

} // namespace tunelode::app
