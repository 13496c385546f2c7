#pragma once

#include "platform/controls.h"
#include "platform/win32/child_control.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tunelode::win32 {

// The message a player window receives when its player cannot hand the
// file to the media device at all (see MciNameFor); the window tells the
// user why (TellWhyNotPlayed).
inline constexpr UINT kPlayerCannotPlay = WM_APP + 1;
void TellWhyNotPlayed();

// Whether an open file, by its type and attributes (and reparse tag), is
// one MCI is given: a regular file on a disk. On a pipe MCI would wait for a
// writer; a device, a folder or a link is nothing to play. A cloud file (a
// reparse point that is no link) is one: opening it brings its contents.
bool IsPlayableFile(std::uint32_t fileType, std::uint32_t attributes, std::uint32_t reparseTag);

// The name the MCI device is given for a file whose drive path is `path`
// and whose short (8.3) form is `shortPath` ("" when it has none); empty
// when there is no name the device takes. MCI takes no path of MAX_PATH
// characters or more (nor a "\\?\" one); the wave device moreover opens
// names through the ANSI code page, so a name outside it needs its short form.
std::wstring MciNameFor(const std::wstring& path, const std::wstring& shortPath, bool waveDevice);

// Sends an MCI command string to the system; true when it succeeded.
bool SendMciString(const std::wstring& command);

// The media player as an MCI device opened by mciSendStringW: MP3 and WMA
// through "mpegvideo", WAV through "waveaudio", MIDI through "sequencer".
//
// The device lives on a thread of the player's own, which opens and plays
// each file written (the last one written wins when several wait), so the
// user-interface thread never waits on a file or a drive. Only a regular
// file on a disk is opened, reached from its drive's root through real
// folders only and only while it is the file listed (HeldPath); the way and
// the file are held while MCI opens it by name. A file that cannot be opened
// or played stays silent; a file MCI cannot be given any name for makes the
// window tell why. Releasing the player (its window closes) returns at once:
// the thread closes the device and ends as soon as the device lets it, even
// if that is much later.
class MciPlayer : public platform::MediaPlayer, public ChildControl {
public:
    // Sends one MCI command string; true when it succeeded.
    using Send = std::function<bool(const std::wstring& command)>;

    // `window` is told when a file cannot be played (kPlayerCannotPlay).
    explicit MciPlayer(HWND window = nullptr, Send send = SendMciString);
    ~MciPlayer() override { release(); }
    MciPlayer(const MciPlayer&) = delete;
    MciPlayer& operator=(const MciPlayer&) = delete;

    void setFileName(const platform::FileLocation& file) override;
    platform::FileLocation fileName() const override { return file_; }
    void release() override;

private:
    struct Channel; // shared with the player's thread, which may outlive the player
    static void runDevice(std::shared_ptr<Channel> channel, Send send, HWND window, std::wstring alias);

    HWND window_;
    Send send_;
    platform::FileLocation file_;
    std::shared_ptr<Channel> channel_;
    bool released_ = false;
};

} // namespace tunelode::win32
