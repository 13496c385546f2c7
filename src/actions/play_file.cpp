#include "actions/play_file.h"

#include "actions/play_file_layout.h"
#include "app/main_window.h"

namespace tunelode::actions {

PlayFile::PlayFile(platform::WindowFactory& windows, const app::FileList::Row& selected)
    : window_(windows.create(PlayFileLayout()))
{
    window_->button("cmdStop").onClick([this] { cmdStop_Click(); });
    window_->button("cmdReplay").onClick([this] { cmdReplay_Click(); });
    window_->onCloseRequest([this] { cmdStop_Click(); });
    Form_Load(selected);
}

void PlayFile::Form_Load(const app::FileList::Row& selected)
{
    window_->setTitle(PlayFileLayout().title + "[" + selected.fullPath() + "]");
}

void PlayFile::Show() { window_->show(); }

void PlayFile::Play(const app::FileList::Row& row)
{
    window_->label("Playing").setText("Now playing " + row.text);
    window_->mediaPlayer("Player").setFileName(row.nativePath());
}

void PlayFile::cmdReplay_Click()
{
    platform::MediaPlayer& player = window_->mediaPlayer("Player");
    player.setFileName(player.fileName());
}

void PlayFile::cmdStop_Click()
{
    open_ = false;
    window_->close(); // destroys the player component, which ends playback
}

} // namespace tunelode::actions

namespace tunelode::app {

void Main::mnuPlay_Click()
{
    const FileList::Row* selected = list_.selectedRow();
    if (!selected)
        return;
    if (!player_ || !player_->isOpen())
        player_ = std::make_unique<actions::PlayFile>(services_.windows, *selected);
    player_->Show();
    player_->Play(*selected);
}

} // namespace tunelode::app
