#include "platform/win32/mci_player.h"

#include "platform/win32/drive_path.h"
#include "platform/win32/entry_kind.h"
#include "platform/win32/examine.h"
#include "platform/win32/extended_path.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_ui_services.h"
#include "rules/spare_threads.h"

#include <mmsystem.h>

#include <chrono>
#include <condition_variable>
#include <cwctype>
#include <mutex>
#include <optional>

namespace tunelode::win32 {

namespace {

// The MCI device type for a file name's extension; empty lets MCI choose.
std::wstring DeviceTypeOf(const std::wstring& path)
{
    const std::size_t dot = path.find_last_of(L".\\");
    if (dot == std::wstring::npos || path[dot] != L'.')
        return {};
    std::wstring extension = path.substr(dot + 1);
    for (wchar_t& c : extension)
        c = static_cast<wchar_t>(std::towlower(c));
    if (extension == L"mp3" || extension == L"wma")
        return L"mpegvideo";
    if (extension == L"wav")
        return L"waveaudio";
    if (extension == L"mid" || extension == L"midi" || extension == L"rmi")
        return L"sequencer";
    return {};
}

bool IsAnsi(const std::wstring& name)
{
    BOOL lossy = FALSE;
    ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, name.c_str(), static_cast<int>(name.size()), nullptr,
                          0, nullptr, &lossy);
    return !lossy;
}

// The short form of a drive path, without the "\\?\" prefix; empty when none.
std::wstring ShortPathOf(const std::string& drivePath)
{
    const std::wstring extended = ExtendedPath(drivePath);
    std::wstring shortPath(extended.size() + 1, L'\0');
    const DWORD length = ::GetShortPathNameW(extended.c_str(), shortPath.data(), DWORD(shortPath.size()));
    if (length == 0 || length >= shortPath.size())
        return {};
    shortPath.resize(length);
    const std::wstring prefix = L"\\\\?\\";
    if (shortPath.starts_with(prefix))
        shortPath.erase(0, prefix.size());
    return shortPath;
}

} // namespace

bool IsPlayableFile(std::uint32_t fileType, std::uint32_t attributes, std::uint32_t reparseTag)
{
    return fileType == FILE_TYPE_DISK && !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) &&
           !IsLink(attributes, reparseTag);
}

std::wstring MciNameFor(const std::wstring& path, const std::wstring& shortPath, bool waveDevice)
{
    const auto takes = [waveDevice](const std::wstring& name) {
        return !name.empty() && name.size() < MAX_PATH && (!waveDevice || IsAnsi(name));
    };
    if (takes(path))
        return path;
    return takes(shortPath) ? shortPath : std::wstring();
}

void TellWhyNotPlayed()
{
    Win32MessageBoxes().showError(
        "Error!", "This file cannot be played: its path is too long, or its name has characters the sound "
                  "device cannot take, and its drive keeps no short (8.3) name for it.");
}

namespace {

// The players' threads still running. Never destroyed: a thread that
// outlives the wait below may still reach it.
struct LiveThreads {
    std::mutex mutex;
    std::condition_variable ended;
    int count = 0;
};

LiveThreads& Live()
{
    static auto* const live = new LiveThreads;
    return *live;
}

// A process that ends by returning from its entry (not one ended at once)
// first gives the devices still opening or closing a moment to finish, so
// that no media library is torn down in the middle of a call (under Wine,
// GStreamer then crashes the exit). A device that never answers does not
// hold the exit beyond that moment.
struct WaitForPlayersAtExit {
    static constexpr std::chrono::seconds kAtMost{5};
    ~WaitForPlayersAtExit()
    {
        std::unique_lock lock(Live().mutex);
        Live().ended.wait_for(lock, kAtMost, [] { return Live().count == 0; });
    }
} waitForPlayersAtExit;

} // namespace

bool SendMciString(const std::wstring& command)
{
    return ::mciSendStringW(command.c_str(), nullptr, 0, nullptr) == 0;
}

struct MciPlayer::Channel {
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<platform::FileLocation> next; // the file to play next
    bool ended = false;                         // released: close the device and end
};

namespace {

// Opens the file on the device as `alias` and plays it; false when nothing
// opened. Tells the window when MCI cannot be given any name for the file.
bool OpenAndPlay(const platform::FileLocation& file, const MciPlayer::Send& send, HWND window,
                 const std::wstring& alias)
{
    const HeldPath way(file);
    const HANDLE held = way.hold();
    if (!held)
        return false;
    const std::wstring type = DeviceTypeOf(Widen(file.below));
    std::wstring name;
    Examined examined;
    if (Examine(held, examined) &&
        IsPlayableFile(::GetFileType(held), examined.attributes, examined.reparseTag)) {
        name = MciNameFor(Widen(way.path()), ShortPathOf(way.path()), type == L"waveaudio");
        if (name.empty())
            ::PostMessageW(window, kPlayerCannotPlay, 0, 0);
    }
    const bool open = !name.empty() && send(L"open \"" + name + L"\"" +
                                            (type.empty() ? L"" : L" type " + type) + L" alias " + alias);
    ::CloseHandle(held);
    if (open)
        send(L"play " + alias + L" from 0");
    return open;
}

} // namespace

// The player's thread: plays each file written, the last one when several
// wait, until the player is released.
void MciPlayer::runDevice(std::shared_ptr<Channel> channel, Send send, HWND window, std::wstring alias)
{
    struct Counted {
        Counted()
        {
            const std::lock_guard lock(Live().mutex);
            ++Live().count;
        }
        ~Counted()
        {
            const std::lock_guard lock(Live().mutex);
            --Live().count;
            Live().ended.notify_all();
        }
    } counted;
    bool open = false;
    for (;;) {
        std::unique_lock lock(channel->mutex);
        channel->wake.wait(lock, [&] { return channel->next || channel->ended; });
        const std::optional<platform::FileLocation> file = channel->next;
        channel->next.reset();
        const bool ended = channel->ended;
        lock.unlock();
        if (open)
            send(L"close " + alias);
        if (ended)
            return;
        open = OpenAndPlay(*file, send, window, alias);
    }
}

MciPlayer::MciPlayer(HWND window, Send send) : window_(window), send_(std::move(send)) {}

void MciPlayer::setFileName(const platform::FileLocation& file)
{
    if (released_)
        return;
    file_ = file;
    if (!channel_) {
        channel_ = std::make_shared<Channel>();
        static unsigned next = 0; // every player its own device alias
        rules::RunOnSpareThread(
            [channel = channel_, send = send_, window = window_,
             alias = L"tunelode" + std::to_wstring(++next)] { runDevice(channel, send, window, alias); });
    }
    const std::lock_guard lock(channel_->mutex);
    channel_->next = file;
    channel_->wake.notify_one();
}

void MciPlayer::release()
{
    if (released_)
        return;
    released_ = true;
    if (!channel_)
        return;
    const std::lock_guard lock(channel_->mutex);
    channel_->ended = true;
    channel_->wake.notify_one();
}

} // namespace tunelode::win32
