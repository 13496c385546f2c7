#pragma once

#include "platform/controls.h"
#include "platform/win32/child_control.h"

namespace tunelode::win32 {

// The media player as an MCI device opened by mciSendStringW: MP3 and WMA
// through "mpegvideo", WAV through "waveaudio", MIDI through "sequencer".
// Writing a location closes the device, opens that file and plays it from the
// start. Only a regular file on a disk is opened, reached from its drive's
// root through real folders only (HeldPath), which are held, with the file,
// while MCI opens it by name; anything else, and a file that cannot be opened
// or played, stays silent: no message, no waiting.
// Releasing the player (its window closes) closes the device.
class MciPlayer : public platform::MediaPlayer, public ChildControl {
public:
    MciPlayer();
    ~MciPlayer() override { closeDevice(); }
    MciPlayer(const MciPlayer&) = delete;
    MciPlayer& operator=(const MciPlayer&) = delete;

    void setFileName(const platform::FileLocation& file) override;
    platform::FileLocation fileName() const override { return file_; }
    void release() override;

private:
    void closeDevice();

    std::wstring alias_;
    platform::FileLocation file_;
    bool open_ = false;
    bool released_ = false;
};

} // namespace tunelode::win32
