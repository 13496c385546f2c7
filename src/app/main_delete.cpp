// Deleting the selected file, after the user has confirmed it. The file
// system is asked on a thread of its own, so a drive that answers late or
// never leaves the window answering; the row goes when the file has gone.
#include "app/detached_call.h"
#include "app/main_window.h"

namespace tunelode::app {
namespace {

struct DeleteOutcome {
    bool deleted = false;
    std::optional<std::uint32_t> attributes; // of the file left in place
};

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

} // namespace tunelode::app
