// The player window for the selected row, opened once and reused.
#include "app/main_window.h"

#include "actions/play_file.h"

namespace tunelode::app {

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
}

} // namespace tunelode::app
