#pragma once

#include "platform/controls.h"

#include <memory>

namespace tunelode::qt {

// Holds a window's media player so that the window can destroy the player
// (ending playback) when it closes, while the reference the window logic
// holds stays valid and inert.
class MediaPlayerSlot : public platform::MediaPlayer {
public:
    explicit MediaPlayerSlot(std::unique_ptr<platform::MediaPlayer> player) : player_(std::move(player)) {}

    void setFileName(const platform::FileLocation& file) override
    {
        if (player_)
            player_->setFileName(file);
    }
    platform::FileLocation fileName() const override
    {
        return player_ ? player_->fileName() : platform::FileLocation();
    }
    bool hasOutputDevice() const override { return !player_ || player_->hasOutputDevice(); }

    void destroyPlayer() { player_.reset(); }

private:
    std::unique_ptr<platform::MediaPlayer> player_;
};

} // namespace tunelode::qt
