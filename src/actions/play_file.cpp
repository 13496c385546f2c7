/*
 * Runs the player window built from PlayFileLayout: the constructor binds both buttons and the
 * close request, then sets the caption from the selected path. play() names the file on the label
 * and hands it to the hidden media player, and Replay hands the player its own file name again.
 */
#include "actions/play_file.h"

#include "actions/play_file_layout.h"

namespace tunelode::actions {

PlayFile::PlayFile(platform::WindowFactory& windows, const std::string& selectedPath)
    : window_(windows.create(PlayFileLayout()))
{
    window_->button("cmdStop").onClick([this] { cmdStop_Click(); });
    window_->button("cmdReplay").onClick([this] { cmdReplay_Click(); });
    // Closing from the frame takes the Stop path, so open_ is cleared either way.
    window_->onCloseRequest([this] { cmdStop_Click(); });
    Form_Load(selectedPath);
}

void PlayFile::Form_Load(const std::string& selectedPath)
{
    window_->setTitle(PlayFileLayout().title + "[" + selectedPath + "]");
}

void PlayFile::show() { window_->show(); }

void PlayFile::play(const std::string& text, const platform::FileLocation& file)
{
    window_->label("Playing").setText("Now playing " + text);
    window_->mediaPlayer("Player").setFileName(file);
}

void PlayFile::cmdReplay_Click()
{
    platform::MediaPlayer& player = window_->mediaPlayer("Player");
    player.setFileName(player.fileName());
}

void PlayFile::cmdStop_Click()
{
    // Once this is false, mnuPlay_Click builds a new player instead of reusing this one.
    open_ = false;
    window_->close(); // destroys the player component, which ends playback
}

} // namespace tunelode::actions
