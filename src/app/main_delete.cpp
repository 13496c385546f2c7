// Deleting the selected file, after the user has confirmed it.
#include "app/main_window.h"

namespace tunelode::app {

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
    // The position is read after the answer, not before: the box runs a nested
    // event loop, and the row to remove is the one selected when the user
    // says Yes. With no selection left by then there is nothing to remove.
    const auto position = list_.selectedPosition();
    if (!position)
        return;

    window_->setBusyCursor(true);
    if (services_.files.deleteFile(file)) {
        window_->setBusyCursor(false);
        list_.removeAt(*position);
        return;
    }

    const auto attributes = services_.files.attributes(file);
    // Exact equality, not a bit test: the write-protection text is for a file
    // that is read-only and nothing else. Read-only and archived (33), hidden
    // or system, the file gets the general text, as users of the program know it.
    const std::string prompt = attributes == platform::FileAttribute::ReadOnly
                                   ? "A write protection error occured while trying to delete the file "
                                   : "An error occured while trying to delete the file ";
    services_.messages.showError("Error!", prompt + fullPath);
    window_->setBusyCursor(false);
}

} // namespace tunelode::app
