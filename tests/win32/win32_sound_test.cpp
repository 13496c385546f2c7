// The program's media player (MCI) heard: it plays to the tests' own sound
// server through Wine's PulseAudio driver, and the default recording device,
// the monitor of that server's null sink, is recorded and checked for the
// tone each file holds, and for silence after Stop. MP3 and WMA need Debian's
// 32-bit GStreamer plugins. The build makes the files that come from outside
// on the host (make_sound_files.sh); the rest are written here.
#include "platform/win32/extended_path.h"
#include "platform/win32/mci_player.h"
#include "tests/sound/audio_files.h"
#include "tests/sound/listening.h"
#include "tests/sound/tone_analysis.h"
#include "tests/sound/watchdog.h"
#include "tests/win32/gui_pilot.h"
#include "tests/win32/wave_recorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>

namespace tunelode::win32 {
namespace {

using namespace test;
using namespace sound_test;

// The folder the build fills, as Wine's Z: drive shows it, ending in "\".
std::string SoundFiles()
{
    std::string path = std::string("Z:") + TUNELODE_SOUND_FILES_UNIX_PATH + "\\";
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

// A file of that folder as a scan of drive Z: lists it.
platform::FileLocation SoundFile(const std::string& name)
{
    return {{"z:", "Z:\\"}, SoundFiles().substr(3) + name};
}

BOOL CALLBACK NoteDialogOfThisProcess(HWND window, LPARAM found)
{
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    wchar_t className[16] = {};
    ::GetClassNameW(window, className, 16);
    if (process == ::GetCurrentProcessId() && ::IsWindowVisible(window) &&
        std::wstring(className) == L"#32770")
        *reinterpret_cast<bool*>(found) = true;
    return TRUE;
}

// Whether this process shows a dialog box (a message box is one).
bool ShowsADialog()
{
    bool found = false;
    ::EnumWindows(NoteDialogOfThisProcess, reinterpret_cast<LPARAM>(&found));
    return found;
}

class MciHeard : public ::testing::Test {
protected:
    void SetUp() override
    {
        recorder_ = std::make_unique<WaveRecorder>();
        ASSERT_TRUE(recorder_->started()) << "no recording device: is the sound server up (PULSE_SERVER)?";
        warmUp();
    }

    // The first sound of a fresh Wine session can be lost while its audio
    // paths start up: once per test program, a tone plays until it is heard.
    void warmUp()
    {
        static bool warm = false;
        if (warm)
            return;
        warm = true;
        const std::string path = SoundFiles() + "warm-up.wav";
        if (!WriteWavTone(path, 10000, 440))
            return;
        for (int attempt = 0; attempt < 2; ++attempt) {
            bool heard = false;
            {
                MciPlayer player;
                player.setFileName(SoundFile("warm-up.wav"));
                heard = hears(440);
            }
            sound_test::LoudnessOver(*recorder_, 1500); // the tone's tail passes before the test listens
            if (heard)
                return;
        }
    }

    double frequencyHeardFor(int ms) { return sound_test::FrequencyHeardFor(*recorder_, ms); }

    // Whether `frequency` is heard (within 10 Hz) in some quarter second of
    // the next 20 seconds.
    bool hears(double frequency)
    {
        for (int i = 0; i < 80; ++i)
            if (std::abs(frequencyHeardFor(250) - frequency) < 10)
                return true;
        return false;
    }

    double secondsToSilence(const std::function<void()>& stop)
    {
        return sound_test::SecondsToSilence(*recorder_, stop);
    }

    std::unique_ptr<WaveRecorder> recorder_;
};

struct Tone {
    const char* file;
    double frequency;
};

void PrintTo(const Tone& tone, std::ostream* out) { *out << tone.file; }

class FormatHeard : public MciHeard, public ::testing::WithParamInterface<Tone> {};

TEST_P(FormatHeard, AtItsFrequency)
{
    const Tone& tone = GetParam();
    const std::string path = SoundFiles() + tone.file;
    ASSERT_TRUE(::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) << path;

    MciPlayer player;
    player.setFileName(SoundFile(tone.file));
    ASSERT_TRUE(hears(tone.frequency)) << "nothing heard near " << tone.frequency << " Hz";
    const double heard = frequencyHeardFor(1500);
    std::cout << tone.file << ": heard " << heard << " Hz, expected " << tone.frequency << " Hz\n";
    EXPECT_NEAR(heard, tone.frequency, 3);
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatHeard,
                         ::testing::Values(Tone{"tone.wav", 440}, Tone{"tone.mp3", 440},
                                           Tone{"tone.wma", 440}),
                         [](const auto& instance) {
                             const std::string file = instance.param.file;
                             return file.substr(file.find('.') + 1);
                         });

// Replay writes the same name again; Play on another row writes another;
// Stop and the close box release the player with its window.
TEST_F(MciHeard, ReplayStartsOverAnotherFileSwitchesAndStopSilences)
{
    // The first file opens with a second of 330 Hz, then holds 440 Hz.
    const std::string first = SoundFiles() + "first.wav", second = SoundFiles() + "second.wav";
    ASSERT_TRUE(WriteWavTones(first, {{1000, 330}, {9000, 440}}));
    ASSERT_TRUE(WriteWavTone(second, 10000, 660));

    MciPlayer player;
    player.setFileName(SoundFile("first.wav"));
    EXPECT_TRUE(hears(330)) << "the opening of the first file";
    EXPECT_TRUE(hears(440)) << "the rest of the first file";

    player.setFileName(player.fileName());
    EXPECT_TRUE(hears(330)) << "Replay: the opening again";
    EXPECT_TRUE(hears(440));

    player.setFileName(SoundFile("second.wav"));
    EXPECT_TRUE(hears(660)) << "another file";

    const double silentAfter = secondsToSilence([&] { player.release(); });
    std::cout << "Stop: silent after " << silentAfter << " s\n";
    // Wine's own close of the wave device takes about half a second, more on
    // a busy machine; what is heard after a second would be a player that
    // did not stop.
    EXPECT_LT(silentAfter, 1.0);
}

// Wine sends MIDI only to a sequencer device of the host (ALSA); where it
// has none, the file stays silent, with no message and no wait.
TEST_F(MciHeard, MidiPlaysAtItsPitchWhereWineHasASynthesiserAndNeverHangsOrComplains)
{
    const std::string path = SoundFiles() + "c5.mid";
    ASSERT_TRUE(WriteMidiNote(path, 72, 4000));

    MciPlayer player;
    {
        const Watchdog watchdog(std::chrono::seconds(60), "the player blocked on a MIDI file");
        player.setFileName(SoundFile("c5.mid"));
    }
    if (::midiOutGetNumDevs() > 0) {
        EXPECT_TRUE(hears(kKey72Frequency));
    } else {
        std::cout << "no MIDI output device in Wine: the MIDI file is not heard\n";
        EXPECT_LT(sound_test::LoudnessOver(*recorder_, 1500), kSilenceBelow);
    }
    EXPECT_FALSE(ShowsADialog());

    ASSERT_TRUE(WriteWav(SoundFiles() + "after.wav", 4000));
    player.setFileName(SoundFile("after.wav"));
    EXPECT_TRUE(hears(440)) << "the next file plays";
}

// A FIFO (made by the build) would keep MCI waiting for a writer: it is not
// opened, and the next file plays.
TEST_F(MciHeard, AFifoIsNeitherOpenedNorWaitedFor)
{
    MciPlayer player;
    {
        const Watchdog watchdog(std::chrono::seconds(60), "the player blocked on a FIFO");
        player.setFileName(SoundFile("fifo.wav"));
    }
    EXPECT_LT(sound_test::LoudnessOver(*recorder_, 1000), kSilenceBelow);
    EXPECT_FALSE(ShowsADialog());

    player.setFileName(SoundFile("tone.wav"));
    EXPECT_TRUE(hears(440)) << "the next file plays";
}

// Deeper than MAX_PATH, which MCI cannot take as a name.
TEST_F(MciHeard, PlaysAFileBeyondMaxPath)
{
    const std::string tone = SoundFiles() + "deep.wav";
    ASSERT_TRUE(WriteWavTone(tone, 10000, 550));
    std::string below = SoundFiles().substr(3);
    for (int level = 0; level < 3; ++level) {
        below += std::string(100, 'd') + "\\";
        ::CreateDirectoryW(ExtendedPath("Z:\\" + below).c_str(), nullptr);
    }
    below += "deep.wav";
    ASSERT_GT(below.size(), std::size_t(MAX_PATH));
    ASSERT_TRUE(::MoveFileExW(ExtendedPath(tone).c_str(), ExtendedPath("Z:\\" + below).c_str(),
                              MOVEFILE_REPLACE_EXISTING));

    MciPlayer player;
    player.setFileName({{"z:", "Z:\\"}, below});
    EXPECT_TRUE(hears(550));
}

// A WAV file whose name lies outside the ANSI code page: the wave device
// opens names through that code page, so it is given the short name.
TEST_F(MciHeard, PlaysAWaveFileWhoseNameIsNotInTheAnsiCodePage)
{
    const std::string tone = SoundFiles() + "wide.wav";
    ASSERT_TRUE(WriteWavTone(tone, 10000, 550));
    const std::string name = "\u65e5\u672c\u8a9e.wav";
    ASSERT_TRUE(::MoveFileExW(ExtendedPath(tone).c_str(), ExtendedPath(SoundFiles() + name).c_str(),
                              MOVEFILE_REPLACE_EXISTING));
    MciPlayer player;
    player.setFileName(SoundFile(name));
    EXPECT_TRUE(hears(550));
    player.release();
    ::DeleteFileW(ExtendedPath(SoundFiles() + name).c_str());
}

// V:\link leads to V:\real: a file there plays by its real path only.
TEST_F(MciHeard, AFolderLinkOnTheWayIsNeverFollowed)
{
    ASSERT_TRUE(WriteWavTone("V:\\real\\linked.wav", 10000, 550));
    const platform::DriveEntry drive{"v:", "V:\\"};
    MciPlayer player;
    {
        const Watchdog watchdog(std::chrono::seconds(60), "the player blocked on a linked folder");
        player.setFileName({drive, "link\\linked.wav"});
    }
    EXPECT_LT(sound_test::LoudnessOver(*recorder_, 1000), kSilenceBelow);
    EXPECT_FALSE(ShowsADialog());

    player.setFileName({drive, "real\\linked.wav"});
    EXPECT_TRUE(hears(550)) << "the same file by its real path";
    player.release();
    ::DeleteFileW(L"V:\\real\\linked.wav");
}

} // namespace
} // namespace tunelode::win32
