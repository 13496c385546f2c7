// The player reaches exactly the named file, whatever bytes the name holds,
// and shrugs off files it cannot play.
#include "tests/media/audio_fixtures.h"
#include "tests/media/media_test_support.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace tunelode::media_test {
namespace {

struct NamedFile {
    std::string name;
    bool (*write)(const std::string& path, int ms);
};

// Every file gets its own length, so the length playing tells which file
// was opened. Pairs like "%41" and "A" hold the name a careless URL would
// turn the other into.
TEST(QtMediaPlayer, EachNamePlaysItsOwnFile)
{
    const std::vector<NamedFile> files = {
        {"two words.wav", WriteWav},
        {"#1 hit.wav", WriteWav},
        {"a#b.wav", WriteWav},
        {"100% pure.wav", WriteWav},
        {"%41.wav", WriteWav},
        {"A.wav", WriteWav},
        {"back\\slash.wav", WriteWav},
        {"what?.wav", WriteWav},
        {"caf\xC3\xA9.wav", WriteWav},     // UTF-8
        {"caf\xE9.wav", WriteWav},         // Latin-1: not text in a UTF-8 locale
        {"caf\xEF\xBF\xBD.wav", WriteWav}, // the previous name, decoded lossily
        {"caf%E9.wav", WriteWav},
        {"caf\xE9 #2.mp3", WriteMp3},
    };
    ScratchFolder folder;
    auto lengthOf = [](std::size_t index) { return 2000 + 500 * static_cast<qint64>(index); };
    for (std::size_t i = 0; i < files.size(); ++i)
        ASSERT_TRUE(files[i].write(folder.path(files[i].name), static_cast<int>(lengthOf(i))))
            << files[i].name;

    qt::QtMediaPlayer player(ProgramFiles());
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].name);
        player.setFileName(folder.location(files[i].name));
        EXPECT_EQ(player.fileName().below, files[i].name);
        // MP3 lengths come in whole 36 ms frames.
        EXPECT_TRUE(Eventually([&] {
            const QMediaPlayer& backend = BackendOf(player);
            return PlayingAtLeast(backend, 1) && std::abs(backend.duration() - lengthOf(i)) < 100;
        })) << "length "
            << BackendOf(player).duration() << ", error " << BackendOf(player).errorString().toStdString();
    }
}

// Twenty folders of 250 characters: far beyond the longest path the system
// takes at once, so the file is reached one folder at a time.
TEST(QtMediaPlayer, PlaysAFileBeyondTheLongestPath)
{
    ScratchFolder folder;
    ASSERT_TRUE(WriteWav(folder.path("deep.wav"), 3000));
    const std::string name(250, 'f');
    std::string below;
    const int top = ::open(folder.root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int deepest = ::dup(top);
    for (int level = 0; level < 20; ++level) {
        ASSERT_EQ(::mkdirat(deepest, name.c_str(), 0755), 0);
        const int next = ::openat(deepest, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(deepest);
        deepest = next;
        below += name + "/";
    }
    ASSERT_EQ(::renameat(top, "deep.wav", deepest, "deep.wav"), 0);
    ::close(deepest);
    ::close(top);
    ASSERT_GT(folder.root().size() + below.size(), 5000u);

    qt::QtMediaPlayer player(ProgramFiles());
    player.setFileName(folder.location(below + "deep.wav"));
    EXPECT_TRUE(Eventually([&] {
        const QMediaPlayer& backend = BackendOf(player);
        return PlayingAtLeast(backend, 500) && std::abs(backend.duration() - 3000) < 100;
    })) << Describe(BackendOf(player));
    // Too deep for a removal by whole paths.
    EXPECT_EQ(std::system(("rm -rf '" + folder.path(name) + "'").c_str()), 0);
}

TEST(QtMediaPlayer, FileThatCannotBePlayedStaysSilentAndTheNextOnePlays)
{
    ScratchFolder folder;
    const std::string good = folder.path("good.wav");
    ASSERT_TRUE(WriteWav(good, 10000));
    // A folder on the way that is a link, to a folder that holds the file.
    std::filesystem::create_directory_symlink(folder.root(), folder.path("linked"));
    ASSERT_TRUE(WriteBytes(folder.path("empty.mp3"), ""));
    ASSERT_TRUE(WriteBytes(folder.path("words.mp3"), "not a song at all\n"));
    ASSERT_TRUE(WriteBytes(folder.path("cut.wav"), "RIFF\x24\x00\x01\x00WAVEfmt "));
    ASSERT_TRUE(WriteBytes(folder.path("words\xE9.wma"), "not a song at all\n"));
    ASSERT_TRUE(std::filesystem::create_directory(folder.path("folder.wav")));
    // Opening a FIFO for reading waits for a writer; none ever comes.
    ASSERT_EQ(::mkfifo(folder.path("fifo.wav").c_str(), 0600), 0);
    std::filesystem::create_symlink(good, folder.path("link.wav"));
    const Watchdog watchdog(std::chrono::seconds(120), "the player blocked on a file it cannot play");

    qt::QtMediaPlayer player(ProgramFiles());
    for (const std::string name :
         {"absent.wav", "absent\xE9.wav", "empty.mp3", "words.mp3", "cut.wav", "words\xE9.wma", "folder.wav",
          "fifo.wav", "link.wav", "linked/good.wav"}) {
        SCOPED_TRACE(name);
        player.setFileName(folder.location(name));
        EXPECT_EQ(player.fileName().below, name);
        EXPECT_TRUE(Eventually([&] {
            const auto status = BackendOf(player).mediaStatus();
            return status == QMediaPlayer::InvalidMedia || status == QMediaPlayer::NoMedia;
        })) << "status "
            << BackendOf(player).mediaStatus();
        EXPECT_EQ(BackendOf(player).position(), 0);

        player.setFileName(folder.location("good.wav"));
        EXPECT_TRUE(Eventually([&] { return PlayingAtLeast(BackendOf(player), 500); }));
    }
}

} // namespace
} // namespace tunelode::media_test
