/*
 * Defines three small window layouts as inline functions that each return a fresh
 * platform::WindowLayout built with designated initialisers, with every position and size in
 * twips. Between them they cover a main window, a tool dialog and a fixed dialog, and every
 * control kind from label to hidden media player. The tests compare widget geometry, texts, fonts,
 * tab order and menus against these exact numbers, so changing a value here changes what those
 * tests expect.
 */
#pragma once

#include "platform/layout.h"

// Small layouts covering every control kind and window kind.
namespace tunelode::standin {

// A chooser dialog: labels hold low tab indexes, the combo box the lowest
// focusable one, and the first button is the default.
inline platform::WindowLayout ChooserDialog()
{
    using platform::ControlKind;
    // Controls are listed in a different order from their tab indexes: Drives comes before Pattern
    // in the list but has index 4 against Pattern's 3. A window that followed list order would
    // therefore fail the focus test. The gaps (0, 3, 4, 6, 7) check that only the relative order
    // counts. Title and Label1 carry "&" and "<one>" to check that text is shown literally.
    return {
        .name = "Chooser",
        .kind = platform::WindowKind::ToolDialog,
        .title = "Choose & go",
        .clientWidth = 4680,
        .clientHeight = 2445,
        .controls =
            {
                {.name = "Label1",
                 .kind = ControlKind::Label,
                 .left = 120,
                 .top = 120,
                 .width = 4335,
                 .height = 255,
                 .text = "Pick <one> & go",
                 .tabIndex = 0},
                {.name = "Drives",
                 .kind = ControlKind::DriveList,
                 .left = 960,
                 .top = 840,
                 .width = 2295,
                 .height = 315,
                 .tabIndex = 4},
                {.name = "Pattern",
                 .kind = ControlKind::ComboBox,
                 .left = 1320,
                 .top = 1320,
                 .width = 2175,
                 .height = 315,
                 .text = "*.mp3",
                 .tabIndex = 3,
                 .items = {"*.mp3", "*.wav", "*.mid"}},
                {.name = "cmdGo",
                 .kind = ControlKind::PushButton,
                 .left = 1080,
                 .top = 1920,
                 .width = 1215,
                 .height = 375,
                 .text = "Go!",
                 .tabIndex = 6,
                 .isDefault = true},
                {.name = "cmdStop",
                 .kind = ControlKind::PushButton,
                 .left = 2400,
                 .top = 1920,
                 .width = 1215,
                 .height = 375,
                 .text = "Stop",
                 .tabIndex = 7},
            },
    };
}

// A fixed dialog with a line, a bold label in a given font and a hidden player.
inline platform::WindowLayout PanelDialog()
{
    using platform::ControlKind;
    // Title has no text and no tabIndex, only an explicit bold 11.25-point font. Line1 has height
    // 0 and is still expected to draw one pixel high. Player is the only control with visible =
    // false, and the tests expect it to get no widget at all.
    return {
        .name = "Panel",
        .kind = platform::WindowKind::FixedDialog,
        .title = "Panel",
        .clientWidth = 6540,
        .clientHeight = 3195,
        .controls =
            {
                {.name = "Title",
                 .kind = ControlKind::Label,
                 .left = 120,
                 .top = 240,
                 .width = 7455,
                 .height = 615,
                 .font = {.family = "Arial", .points = 11.25, .bold = true}},
                {.name = "Line1",
                 .kind = ControlKind::Line,
                 .left = 120,
                 .top = 2040,
                 .width = 6240,
                 .height = 0},
                {.name = "cmdOk",
                 .kind = ControlKind::PushButton,
                 .left = 2640,
                 .top = 2160,
                 .width = 1095,
                 .height = 375,
                 .text = "OK",
                 .tabIndex = 0},
                {.name = "Player",
                 .kind = ControlKind::MediaPlayer,
                 .left = 2160,
                 .top = 1200,
                 .width = 615,
                 .height = 615,
                 .visible = false},
            },
    };
}

// A main window holding one list and a context menu.
inline platform::WindowLayout ListWindow()
{
    using platform::ControlKind;
    // The only layout with hasOwnIcon set and a context menu. The "&" in "One & only" is expected
    // to show doubled in the menu, and the caption "-" to become a separator. mnuCancel is never
    // given a handler by the tests.
    return {
        .name = "Lister",
        .kind = platform::WindowKind::Main,
        .title = "Lister",
        .clientWidth = 7965,
        .clientHeight = 5760,
        .hasOwnIcon = true,
        .controls =
            {
                {.name = "List",
                 .kind = ControlKind::ListView,
                 .width = 7995,
                 .height = 5355,
                 .tabIndex = 0,
                 .columns = {{.header = "Filename", .width = 6000},
                             {.header = "Path", .width = 7000},
                             {.header = "Size(Mb)", .width = 1440}}},
            },
        .contextMenu =
            {
                {.name = "mnuOne", .caption = "One & only"},
                {.name = "mnuTwo", .caption = "Two"},
                {.name = "mnuLine", .caption = "-"},
                {.name = "mnuCancel", .caption = "Cancel"},
            },
    };
}

} // namespace tunelode::standin
