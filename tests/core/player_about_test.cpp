/*
 * These tests open the player window through the context menu's Play item and the About box
 * through its About item, using the fake harness. The Player fixture lists root.mp3 and
 * Music/song.mp3 on drive c. Its play helper selects a row and then picks mnuPlay with a right
 * press. The checks cover the caption, the "Playing" label and each path written to the media
 * player. They also cover window reuse: a second play goes to the open window, while Stop or the
 * close box closes it, so the next play creates a new window.
 */
#include "actions/about.h"
#include "tests/fakes/app_harness.h"

#include <gtest/gtest.h>

namespace tunelode {
namespace {

using fakes::AppHarness;
using fakes::FakeWindow;

class Player : public ::testing::Test {
protected:
    void SetUp() override
    {
        h.addFile("root.mp3", 1000);
        h.addFile("Music/song.mp3", 1000);
        h.start();
    }
    void play(std::size_t row)
    {
        h.list().select(row);
        h.windows.whenMenu("mnuPlay");
        h.listView().press(platform::MouseButton::Right);
    }
    // The pointer returned by find is dereferenced without a check, so call this only after a play
    // has made the window.
    FakeWindow& player() { return *h.windows.find("PlayFile"); }
    AppHarness h;
};

TEST_F(Player, FirstPlayNamesTheFileAndPlaysIt)
{
    play(0);
    // The caption shows the path with an upper-case drive and backslashes. The media player
    // receives a lower-case drive and forward slashes.
    EXPECT_EQ(player().title_, "Play Mp3 file[C:\\root.mp3]");
    EXPECT_EQ(player().label("Playing").text(), "Now playing root.mp3");
    EXPECT_EQ(player().mediaPlayer("Player").writes_, std::vector<std::string>{"c:/root.mp3"});
    EXPECT_TRUE(player().visible_);
}

TEST_F(Player, PlayingAnotherRowKeepsTheCaptionAndReplayRestartsIt)
{
    play(0);
    play(1);
    EXPECT_EQ(h.windows.created("PlayFile"), 1);
    EXPECT_EQ(player().centrings_, 1); // centred when created, never moved back
    EXPECT_EQ(player().shows_, 1);     // the open window is neither moved nor raised
    EXPECT_EQ(player().title_, "Play Mp3 file[C:\\root.mp3]");
    EXPECT_EQ(player().label("Playing").text(), "Now playing song.mp3");
    // Replay writes the current file again, so song.mp3 appears twice.
    player().button("cmdReplay").click();
    EXPECT_EQ(player().mediaPlayer("Player").writes_,
              (std::vector<std::string>{"c:/root.mp3", "c:/Music/song.mp3", "c:/Music/song.mp3"}));
}

TEST_F(Player, StopThenPlayOpensAFreshWindow)
{
    play(0);
    player().button("cmdStop").click();
    EXPECT_TRUE(player().closed_);
    play(1);
    EXPECT_EQ(h.windows.created("PlayFile"), 2);
    EXPECT_EQ(player().title_, "Play Mp3 file[C:\\Music\\song.mp3]");

    player().requestClose(); // the close box stops too
    EXPECT_TRUE(player().closed_);
}

TEST_F(Player, NoSelectionPlaysNothing)
{
    // With no row selected, Play creates no player window.
    h.list().select(std::nullopt);
    h.windows.whenMenu("mnuPlay");
    h.listView().press(platform::MouseButton::Right);
    EXPECT_EQ(h.windows.created("PlayFile"), 0);
}

TEST(AboutBox, OpensModalWithItsTextsAndClosesOnOkOrCloseBox)
{
    AppHarness h;
    h.addFile("a.mp3", 1000);
    h.start();
    std::vector<std::string> firstTexts;
    // The callback runs while About is shown modally, so every check happens while it is open.
    h.windows.whenModal("About", [&](FakeWindow& about) {
        EXPECT_EQ(about.title_, "About Tunelode...");
        for (int i = 1; i <= 8; ++i)
            firstTexts.push_back(about.label("Label" + std::to_string(i)).text());
        about.button("cmdOk").click();
        EXPECT_TRUE(about.closed_);
    });
    h.windows.whenMenu("mnuAbout");
    h.listView().press(platform::MouseButton::Right);

    // The second opening must show the same eight texts and is closed with the close box instead
    // of OK.
    h.windows.whenModal("About", [&](FakeWindow& about) {
        for (int i = 1; i <= 8; ++i)
            EXPECT_EQ(about.label("Label" + std::to_string(i)).text(),
                      firstTexts[static_cast<std::size_t>(i - 1)]);
        about.requestClose();
        EXPECT_TRUE(about.closed_);
    });
    h.windows.whenMenu("mnuAbout");
    h.listView().press(platform::MouseButton::Right);
    // Each opening creates a new About window.
    EXPECT_EQ(h.windows.created("About"), 2);
    for (const auto& text : firstTexts)
        EXPECT_FALSE(text.empty());
}

} // namespace
} // namespace tunelode
