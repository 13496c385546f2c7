// The player window for the selected row, opened once and reused.
#include "app/main_window.h"

#include "actions/play_file.h"

namespace tunelode::app {

namespace {
// The player window shows its texts either way; this says why nothing is heard.
constexpr const char* kNoSoundDeviceText = "No sound output device was found: the file plays without sound.";
} // namespace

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

} // namespace tunelode::app
