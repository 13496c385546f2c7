// A file whose open or read never returns (a mount that stopped answering):
// Play returns at once and the window's thread goes on, Stop returns at once,
// and what the file system answers late is let go: nothing plays it.
#include "tests/media/media_test_support.h"
#include "tests/qt/event_loop_turns.h"

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <memory>

namespace tunelode::media_test {
namespace {

// A pipe: the player is handed its reading end as the opened file, and reads
// from it wait until the test writes.
struct StuckFile {
    StuckFile() { EXPECT_EQ(::pipe(ends), 0); }
    ~StuckFile()
    {
        for (const int end : ends)
            if (end >= 0)
                ::close(end);
    }
    // True once the player has closed its end: writing then fails.
    bool readerGone() const
    {
        pollfd watched{ends[1], 0, 0};
        return ::poll(&watched, 1, 0) == 1 && (watched.revents & POLLERR);
    }
    int ends[2] = {-1, -1};
};

// Opens every file as the stuck file; with `holdOpen`, the open itself waits
// until released, as an open on a dead mount does.
class StuckOpener : public platform::FileOpener {
public:
    StuckOpener(StuckFile& file, bool holdOpen) : file_(file), held_(holdOpen) {}
    int openForReading(const platform::FileLocation&) override
    {
        opened_ = true;
        while (held_.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const int reader = file_.ends[0];
        file_.ends[0] = -1; // the caller owns it now
        return reader;
    }
    void release() { held_ = false; }
    bool opened() const { return opened_; }

private:
    StuckFile& file_;
    std::atomic<bool> held_;
    std::atomic<bool> opened_{false};
};

TEST(QtMediaPlayer, AFileThatNeverAnswersLeavesTheThreadFreeAndIsLetGoLate)
{
    sound_test::Watchdog watchdog(std::chrono::seconds(60), "the player waited on a stuck file");
    for (const bool stuckInOpen : {true, false}) {
        SCOPED_TRACE(stuckInOpen ? "open never returns" : "read never returns");
        StuckFile file;
        StuckOpener opener(file, stuckInOpen);
        ScratchFolder folder;
        auto player = std::make_unique<qt::QtMediaPlayer>(opener);

        player->setFileName(folder.location("song.mp3")); // returns: the open is not on this thread
        ASSERT_TRUE(Eventually([&] { return opener.opened(); }));
        EXPECT_TRUE(standin::TurnEventLoop(50)) << "the event loop runs meanwhile";
        EXPECT_FALSE(BackendOf(*player).playbackState() == QMediaPlayer::PlayingState &&
                     BackendOf(*player).position() > 0);

        player.reset(); // Stop: returns although the open or the read still waits
        opener.release();
        ASSERT_EQ(::write(file.ends[1], "late", 4), 4); // the read answers now
        EXPECT_TRUE(Eventually([&] { return file.readerGone(); }));
    }
}

} // namespace
} // namespace tunelode::media_test
