// The MCI player's own thread and the names it gives the device, on the
// fixture drive U:, with the device's command strings caught.
#include "platform/win32/mci_player.h"
#include "tests/win32/fixture_drive.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tunelode::win32 {
namespace {

using namespace test;
using namespace std::chrono_literals;

// MCI's command strings as a device that answers "open" only when let go.
class HeldDevice {
public:
    MciPlayer::Send send()
    {
        return [state = state_](const std::wstring& command) {
            std::unique_lock lock(state->mutex);
            // The verb, and for "open" the name it opens: the device's alias is the player's own.
            const bool open = command.starts_with(L"open");
            state->commands.push_back(
                command.substr(0, open ? command.find(L'"', 6) + 1 : command.find(L' ')));
            state->threads.push_back(::GetCurrentThreadId());
            state->changed.notify_all();
            if (open)
                state->changed.wait(lock, [&] { return state->letGo; });
            return true;
        };
    }
    // Waits (ten seconds at most) until the device has been sent `count` commands.
    std::vector<std::wstring> commandsOnceThereAre(std::size_t count)
    {
        std::unique_lock lock(state_->mutex);
        state_->changed.wait_for(lock, 10s, [&] { return state_->commands.size() >= count; });
        return state_->commands;
    }
    std::vector<DWORD> threads()
    {
        const std::lock_guard lock(state_->mutex);
        return state_->threads;
    }
    void letGo()
    {
        const std::lock_guard lock(state_->mutex);
        state_->letGo = true;
        state_->changed.notify_all();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<std::wstring> commands;
        std::vector<DWORD> threads;
        bool letGo = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

platform::FileLocation OnU(const std::string& below) { return {{"u:", "U:\\"}, below}; }

class PlayerOnDriveU : public ::testing::Test {
protected:
    void SetUp() override { EmptyFolder(kServicesDrive); }
    void TearDown() override { EmptyFolder(kServicesDrive); }
};

// A device that never answers "open" holds neither Play nor closing the
// window: both return while the device still waits; the device is closed
// once it answers. Nothing of it runs on the user-interface thread.
TEST_F(PlayerOnDriveU, ADeviceThatDoesNotAnswerHoldsNothingUp)
{
    MakeFile(L"U:\\first.mp3", 10);
    MakeFile(L"U:\\second.wav", 10);
    HeldDevice device;
    auto player = std::make_unique<MciPlayer>(nullptr, device.send());
    player->setFileName(OnU("first.mp3"));
    EXPECT_EQ(device.commandsOnceThereAre(1), std::vector<std::wstring>{L"open \"U:\\first.mp3\""});
    player->setFileName(OnU("second.wav")); // waits its turn
    EXPECT_EQ(player->fileName().below, "second.wav");
    player->release();
    player.reset();
    device.letGo();
    EXPECT_EQ(device.commandsOnceThereAre(3),
              (std::vector<std::wstring>{L"open \"U:\\first.mp3\"", L"play", L"close"}));
    for (const DWORD thread : device.threads())
        EXPECT_NE(thread, ::GetCurrentThreadId());
}

// Of the files written while the device was busy, only the last plays.
TEST_F(PlayerOnDriveU, TheLastFileWrittenIsTheOnePlayed)
{
    MakeFile(L"U:\\a.mp3", 10);
    MakeFile(L"U:\\b.mp3", 10);
    MakeFile(L"U:\\c.mp3", 10);
    HeldDevice device;
    MciPlayer player(nullptr, device.send());
    player.setFileName(OnU("a.mp3"));
    device.commandsOnceThereAre(1);
    player.setFileName(OnU("b.mp3"));
    player.setFileName(OnU("c.mp3"));
    device.letGo();
    EXPECT_EQ(device.commandsOnceThereAre(5),
              (std::vector<std::wstring>{L"open \"U:\\a.mp3\"", L"play", L"close", L"open \"U:\\c.mp3\"",
                                         L"play"}));
    player.release();
    EXPECT_EQ(device.commandsOnceThereAre(6).back(), L"close");
}

// Files on a disk play, cloud files (a reparse point that is no link) too;
// pipes, devices, folders and links do not.
TEST(PlayableFiles, AreRegularFilesOnADiskCloudFilesIncluded)
{
    constexpr DWORD reparse = FILE_ATTRIBUTE_REPARSE_POINT;
    const struct {
        DWORD type, attributes, tag;
        bool playable;
    } cases[] = {
        {FILE_TYPE_DISK, FILE_ATTRIBUTE_ARCHIVE, 0, true},
        {FILE_TYPE_DISK, FILE_ATTRIBUTE_READONLY, 0, true},
        {FILE_TYPE_DISK, reparse | FILE_ATTRIBUTE_OFFLINE, 0x9000601A, true}, // a cloud placeholder
        {FILE_TYPE_DISK, reparse, 0x80000013, true},                          // deduplicated
        {FILE_TYPE_DISK, reparse, 0xA000000C, false},                         // symbolic link
        {FILE_TYPE_DISK, reparse, 0, false},                                  // a Unix link under Wine
        {FILE_TYPE_DISK, FILE_ATTRIBUTE_DIRECTORY, 0, false},
        {FILE_TYPE_DISK, FILE_ATTRIBUTE_DEVICE, 0, false},
        {FILE_TYPE_PIPE, FILE_ATTRIBUTE_NORMAL, 0, false},
        {FILE_TYPE_CHAR, FILE_ATTRIBUTE_NORMAL, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPlayableFile(c.type, c.attributes, c.tag), c.playable)
            << c.type << " " << std::hex << c.attributes << " " << c.tag;
}

// MCI takes a path below MAX_PATH characters; its wave device moreover only
// a name of the ANSI code page. Else the short form, when there is one that
// fits, else nothing (the window then says why).
TEST(MciNames, AreThePathOrItsShortFormWhereTheDeviceTakesIt)
{
    const std::wstring longPath = L"C:\\" + std::wstring(300, L'x') + L".mp3";
    const std::wstring wide = L"C:\\Music\\\u65e5\u672c\u8a9e.wav"; // outside every Western ANSI code page
    const struct {
        std::wstring path, shortPath;
        bool wave;
        std::wstring name;
    } cases[] = {
        {L"C:\\Music\\a.mp3", L"C:\\Music\\a.mp3", false, L"C:\\Music\\a.mp3"},
        {L"C:\\Music\\a.mp3", L"", false, L"C:\\Music\\a.mp3"},
        {longPath, L"C:\\XXXXXX~1.MP3", false, L"C:\\XXXXXX~1.MP3"},
        {longPath, L"", false, L""},
        {longPath, longPath, false, L""}, // short names are off on that volume
        {wide, L"C:\\Music\\B2A4~1.WAV", true, L"C:\\Music\\B2A4~1.WAV"},
        {wide, L"", true, L""},
        {wide, wide, true, L""},
        {L"C:\\Music\\" + std::wstring(L"\u65e5") + L".mp3", L"", false, L"C:\\Music\\\u65e5.mp3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MciNameFor(c.path, c.shortPath, c.wave), c.name) << c.path.size() << " " << c.wave;
}

} // namespace
} // namespace tunelode::win32
