// Rules the Qt and Win32 windows both follow: menu texts, the dialog font,
// how labels set their texts, and the dialog keys.
#include "rules/dialog_keys.h"
#include "rules/label_rules.h"
#include "rules/menu_text.h"
#include "scan/scan_drive_layout.h"

#include <gtest/gtest.h>

#include <string>

using namespace tunelode;
using namespace tunelode::platform;
using namespace tunelode::rules;

namespace {

TEST(MenuText, ShowsEveryCaptionAsWritten)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Play file", "Play file"}, {"Rock & roll", "Rock && roll"}, {"&&", "&&&&"}, {"&", "&&"}, {"", ""}};
    for (const auto& [caption, text] : cases)
        EXPECT_EQ(LiteralMenuText(caption), text) << caption;
}

TEST(DialogFont, TheClassicFamilyWhereInstalledElseArialsWidths)
{
    EXPECT_EQ(DialogFontFamily([](std::string_view) { return true; }), "MS Sans Serif");
    EXPECT_EQ(DialogFontFamily([](std::string_view) { return false; }), "Arial");
}

TEST(LabelText, WrapsOnlyInABoxOfTwoLines)
{
    struct Case {
        int height;
        Font font;
        LabelFlow flow;
    };
    const Case cases[] = {
        {255, {}, LabelFlow::OneLine},                                   // the dialogs' labels
        {383, {}, LabelFlow::OneLine},                                   // just under two lines of 8 points
        {384, {}, LabelFlow::Wrapped},                                   //
        {615, {.family = "Arial", .points = 11.25}, LabelFlow::Wrapped}, // the player's title
        {600, {.points = 14}, LabelFlow::OneLine},                       //
    };
    for (const Case& c : cases) {
        const ControlLayout label{.kind = ControlKind::Label, .height = c.height, .font = c.font};
        EXPECT_EQ(FlowOf(label), c.flow) << c.height << " twips, " << c.font.points << " points";
    }
}

TEST(LabelText, RunsOnToTheNextControlBesideItOrNearTheWindowsEdge)
{
    const WindowLayout& dialog = scan::ScanDriveLayout();
    auto reach = [&dialog](const std::string& name) {
        for (const ControlLayout& c : dialog.controls) {
            if (c.name == name)
                return LabelReach(dialog, c);
        }
        ADD_FAILURE() << name;
        return 0;
    };
    EXPECT_EQ(reach("Label1"), 4680 - 2 * 120); // the label below it is not beside it
    EXPECT_EQ(reach("Label2"), 4680 - 2 * 120);
    EXPECT_EQ(reach("Label3"), 855);        // its box already reaches past the drive list's edge
    EXPECT_EQ(reach("Label4"), 1320 - 120); // to the pattern box

    // A hidden control and the media player leave room; a box wider than
    // the window keeps its width.
    const WindowLayout panel{
        .clientWidth = 3000,
        .controls =
            {{.name = "Wide", .kind = ControlKind::Label, .left = 100, .width = 3500, .height = 255},
             {.name = "Short",
              .kind = ControlKind::Label,
              .left = 100,
              .top = 400,
              .width = 500,
              .height = 255},
             {.kind = ControlKind::PushButton,
              .left = 1000,
              .top = 600,
              .width = 500,
              .height = 375,
              .visible = false},
             {.kind = ControlKind::MediaPlayer, .left = 1500, .top = 400, .width = 500, .height = 500}},
    };
    EXPECT_EQ(LabelReach(panel, panel.controls[0]), 3500);
    EXPECT_EQ(LabelReach(panel, panel.controls[1]), 3000 - 2 * 100);
}

TEST(DialogKeys, EnterPressesAButtonEscapeNoneAndAnOpenListTakesBoth)
{
    const WindowLayout& dialog = scan::ScanDriveLayout();
    struct Case {
        DialogKey key;
        const char* focus;
        bool listOpen;
        const char* press; // null: none
        bool taken;
    };
    const Case cases[] = {
        {DialogKey::Enter, "Pattern", false, "cmdScan", true},
        {DialogKey::Enter, "cmdCancel", false, "cmdCancel", true},
        {DialogKey::Enter, "Pattern", true, nullptr, false},
        {DialogKey::Escape, "Pattern", false, nullptr, true},
        {DialogKey::Escape, "cmdCancel", false, nullptr, true},
        {DialogKey::Escape, "Drives", true, nullptr, false},
    };
    for (const Case& c : cases) {
        const DialogKeyAnswer answer = AnswerDialogKey(dialog, c.key, c.focus, c.listOpen);
        const char* key = c.key == DialogKey::Enter ? "Enter" : "Escape";
        EXPECT_EQ(answer.press ? answer.press->name : "none", c.press ? c.press : "none")
            << key << " on " << c.focus;
        EXPECT_EQ(answer.taken, c.taken) << key << " on " << c.focus;
    }

    // A window with no push button leaves Enter to its control.
    const WindowLayout list{
        .controls = {{.name = "ListView1", .kind = ControlKind::ListView, .tabIndex = 0}}};
    EXPECT_FALSE(AnswerDialogKey(list, DialogKey::Enter, "ListView1").taken);
}

} // namespace
