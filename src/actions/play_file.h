#pragma once

#include "app/file_list.h"
#include "platform/ui.h"

#include <memory>

namespace tunelode::actions {

// The small modeless window that plays one listed file. Its caption names
// the file selected when it was created; Play on another row changes only
// what it plays.
class PlayFile {
public:
    // Creates the window hidden and runs its load step on `selected`.
    PlayFile(platform::WindowFactory& windows, const app::FileList::Row& selected);
    PlayFile(const PlayFile&) = delete;
    PlayFile& operator=(const PlayFile&) = delete;

    bool isOpen() const { return open_; }
    void Show();
    void Play(const app::FileList::Row& row);

    void Form_Load(const app::FileList::Row& selected);
    void cmdReplay_Click();
    void cmdStop_Click();

    platform::Window& window() { return *window_; }

private:
    std::unique_ptr<platform::Window> window_;
    bool open_ = true;
};

} // namespace tunelode::actions
