// The player heard: the real player plays generated files to the tests' own
// sound server, whose null sink's monitor is recorded, and the recording is
// checked for the tone each file holds, and for silence after Stop.
#include "actions/play_file.h"
#include "list/row_store.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_window_factory.h"
#include "tests/media/audio_fixtures.h"
#include "tests/media/media_test_support.h"
#include "tests/media/sink_recorder.h"
#include "tests/sound/listening.h"

#include <QPushButton>

#include <iostream>
#include <memory>

namespace tunelode::media_test {
namespace {

class Hearing : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (*SinkRecorder::whyUnavailable())
            GTEST_SKIP() << SinkRecorder::whyUnavailable();
        recorder_ = std::make_unique<SinkRecorder>();
        ASSERT_TRUE(recorder_->started()) << "parec did not start recording";
    }

    double frequencyHeardFor(int ms) { return sound_test::FrequencyHeardFor(*recorder_, ms); }

    // Whether `frequency` is heard (within 10 Hz) in some quarter second
    // before the patience runs out.
    bool hears(double frequency)
    {
        return Eventually([&] { return std::abs(frequencyHeardFor(250) - frequency) < 10; });
    }

    double secondsToSilence(const std::function<void()>& stop)
    {
        return sound_test::SecondsToSilence(*recorder_, stop);
    }

    ScratchFolder folder_;
    std::unique_ptr<SinkRecorder> recorder_;
};

struct Tone {
    const char* file;
    bool (*write)(const std::string& path, int ms);
    double frequency;
};

void PrintTo(const Tone& tone, std::ostream* out) { *out << tone.file; }

class FormatHeard : public Hearing, public ::testing::WithParamInterface<Tone> {};

TEST_P(FormatHeard, AtItsFrequency)
{
    const Tone& tone = GetParam();
    ASSERT_TRUE(tone.write(folder_.path(tone.file), 4000));

    qt::QtMediaPlayer player(ProgramFiles());
    player.setFileName(folder_.location(tone.file));
    ASSERT_TRUE(Eventually([&] { return PlayingAtLeast(BackendOf(player), 300); }))
        << Describe(BackendOf(player));
    const double heard = frequencyHeardFor(1500);
    std::cout << tone.file << ": heard " << heard << " Hz, expected " << tone.frequency << " Hz\n";
    EXPECT_NEAR(heard, tone.frequency, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FormatHeard,
    ::testing::Values(Tone{"tone.wav", WriteWav, 440}, Tone{"tone.mp3", WriteMp3Tone, 440},
                      Tone{"tone.wma", WriteWma, 440},
                      Tone{"c5.mid", [](const std::string& p, int ms) { return WriteMidiNote(p, 72, ms); },
                           kKey72Frequency}),
    [](const auto& instance) {
        const std::string file = instance.param.file;
        return file.substr(file.find('.') + 1);
    });

// The player window as the user drives it: Play, Replay, Play on another
// row, then Stop; and the close box of a second window.
class WindowHeard : public Hearing {
protected:
    list::Row row(const std::string& name)
    {
        const std::uint32_t place = rows_.add(name, name, 0, 0);
        rows_.setFolder(place, platform::Folder::root('c', folder_.root() + "/"));
        return rows_[place];
    }
    static QWidget* widgetOf(actions::PlayFile& player)
    {
        return dynamic_cast<qt::QtWindow&>(player.window()).widget();
    }
    static void click(actions::PlayFile& player, const char* button)
    {
        widgetOf(player)->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }

    qt::QtWindowFactory windows_{ProgramFiles()};
    list::RowStore rows_;
};

TEST_F(WindowHeard, ReplayStartsOverAnotherRowSwitchesAndStopSilences)
{
    // The first file opens with a second of 330 Hz, then holds 440 Hz: hearing
    // 330 Hz again means playback went back to the beginning.
    ASSERT_TRUE(WriteWavTones(folder_.path("first.wav"), {{1000, 330}, {9000, 440}}));
    ASSERT_TRUE(WriteWavTone(folder_.path("second.wav"), 10000, 660));
    const list::Row first = row("first.wav"), second = row("second.wav");

    actions::PlayFile player(windows_, first.fullPath());
    player.show();
    player.play(std::string(first.text()), folder_.location(std::string(first.text())));
    EXPECT_TRUE(hears(330)) << "the opening of the first file";
    EXPECT_TRUE(hears(440)) << "the rest of the first file";

    click(player, "cmdReplay");
    EXPECT_TRUE(hears(330)) << "Replay: the opening again";
    EXPECT_TRUE(hears(440));

    player.play(std::string(second.text()), folder_.location(std::string(second.text())));
    EXPECT_TRUE(hears(660)) << "Play on another row: the other file";

    const double silentAfter = secondsToSilence([&] { click(player, "cmdStop"); });
    std::cout << "Stop: silent after " << silentAfter << " s\n";
    EXPECT_LT(silentAfter, 0.5);
    EXPECT_FALSE(player.isOpen());
}

TEST_F(WindowHeard, CloseBoxSilences)
{
    ASSERT_TRUE(WriteWav(folder_.path("song.wav"), 10000));
    const list::Row song = row("song.wav");
    actions::PlayFile player(windows_, song.fullPath());
    player.show();
    player.play(std::string(song.text()), folder_.location(std::string(song.text())));
    ASSERT_TRUE(hears(440));

    const double silentAfter = secondsToSilence([&] { widgetOf(player)->close(); });
    std::cout << "Close box: silent after " << silentAfter << " s\n";
    EXPECT_LT(silentAfter, 0.5);
    EXPECT_FALSE(player.isOpen());
}

} // namespace
} // namespace tunelode::media_test
