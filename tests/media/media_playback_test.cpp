// Real playback through Qt Multimedia: position, restart, end, destruction.
#include "tests/media/audio_fixtures.h"
#include "tests/media/media_test_support.h"

#include <memory>

namespace tunelode::media_test {
namespace {

struct Format {
    const char* extension;
    bool (*write)(const std::string& path, int ms);
    const char* missingTool; // why writing may fail here, or null when it must not
};

void PrintTo(const Format& format, std::ostream* out) { *out << format.extension; }

class FormatPlayback : public ::testing::TestWithParam<Format> {};

// The same name written again is what Replay does: it must start over.
TEST_P(FormatPlayback, PlaysAndStartsOverWhenTheSameNameIsWrittenAgain)
{
    const Format& format = GetParam();
    ScratchFolder folder;
    const std::string name = std::string("song.") + format.extension;
    const bool written = format.write(folder.path(name), 10000);
    if (!written && format.missingTool)
        GTEST_SKIP() << "cannot make a ." << format.extension << " file here: " << format.missingTool;
    ASSERT_TRUE(written);

    qt::QtMediaPlayer player(ProgramFiles());
    player.setFileName(folder.location(name));
    EXPECT_EQ(player.fileName().below, name);
    ASSERT_TRUE(Eventually([&] { return PlayingAtLeast(BackendOf(player), 2500); }))
        << Describe(BackendOf(player));

    player.setFileName(player.fileName());
    ASSERT_TRUE(Eventually([&] { return PlayingAtLeast(BackendOf(player), 1); }))
        << Describe(BackendOf(player));
    EXPECT_LT(BackendOf(player).position(), 2000);
    EXPECT_TRUE(Eventually([&] { return PlayingAtLeast(BackendOf(player), 1000); }))
        << Describe(BackendOf(player));
    EXPECT_EQ(player.fileName().below, name);
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatPlayback,
                         ::testing::Values(Format{"wav", WriteWav, nullptr}, Format{"mp3", WriteMp3, nullptr},
                                           Format{"mid", WriteMidi, nullptr},
                                           Format{"wma", WriteWma,
                                                  "needs gst-launch-1.0 (gstreamer1.0-tools)"}),
                         [](const auto& instance) { return std::string(instance.param.extension); });

TEST(QtMediaPlayer, SameNameAfterTheEndPlaysAgain)
{
    ScratchFolder folder;
    ASSERT_TRUE(WriteWav(folder.path("short.wav"), 1500));

    qt::QtMediaPlayer player(ProgramFiles());
    player.setFileName(folder.location("short.wav"));
    ASSERT_TRUE(Eventually([&] { return BackendOf(player).mediaStatus() == QMediaPlayer::EndOfMedia; }));

    player.setFileName(player.fileName());
    EXPECT_TRUE(Eventually([&] { return PlayingAtLeast(BackendOf(player), 500); }));
}

// A name that is text and one that is not: the file is closed either way.
TEST(QtMediaPlayer, DestroyingEndsPlaybackAndClosesTheFile)
{
    for (const std::string name : {"plain.wav", "caf\xE9.wav"}) {
        SCOPED_TRACE(name);
        ScratchFolder folder;
        const std::string path = folder.path(name);
        ASSERT_TRUE(WriteWav(path, 10000));

        auto player = std::make_unique<qt::QtMediaPlayer>(ProgramFiles());
        player->setFileName(folder.location(name));
        // The feed may have read the whole file by now: that it lets go of a
        // file it still reads is the stuck-file test's.
        ASSERT_TRUE(Eventually([&] { return PlayingAtLeast(BackendOf(*player), 500); }));

        player.reset();
        EXPECT_TRUE(Eventually([&] { return !IsOpenHere(path); }));
    }
}

} // namespace
} // namespace tunelode::media_test
