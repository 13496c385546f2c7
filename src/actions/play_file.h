#pragma once

#include "platform/ui.h"

#include <memory>
#include <string>

namespace tunelode::actions {

// The small modeless window that plays one listed file. Its caption names
// the file selected when it was created; Play on another row changes only
// what it plays.
class PlayFile {
public:
    // Creates the window hidden and runs its load step on the selected file's
    // full path as the list shows it.
    PlayFile(platform::WindowFactory& windows, const std::string& selectedPath);
    PlayFile(const PlayFile&) = delete;
    PlayFile& operator=(const PlayFile&) = delete;

    bool isOpen() const { return open_; }
    void show();
    // Plays the file at `file`, naming it by its display text.
    void play(const std::string& text, const platform::FileLocation& file);
    // Whether what plays can be heard: the system has a sound output device.
    bool canBeHeard() { return window_->mediaPlayer("Player").hasOutputDevice(); }

    void Form_Load(const std::string& selectedPath);
    void cmdReplay_Click();
    void cmdStop_Click();

    platform::Window& window() { return *window_; }

private:
    std::unique_ptr<platform::Window> window_;
    bool open_ = true;
};

} // namespace tunelode::actions
