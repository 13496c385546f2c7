#pragma once

#include "platform/layout.h"

// Small layouts covering every control kind and window kind.
namespace tunelode::standin {

using platform::MakeControl;

// A chooser dialog: labels hold low tab indexes, the combo box the lowest
// focusable one, and the first button is the default.
inline platform::WindowLayout chooserDialog()
{
    using platform::ControlKind;
    platform::WindowLayout l;
    l.name = "Chooser";
    l.kind = platform::WindowKind::ToolDialog;
    l.title = "Choose & go";
    l.clientWidth = 4680;
    l.clientHeight = 2445;
    l.controls = {
        MakeControl("Label1", ControlKind::Label, "Pick <one> & go", 120, 120, 4335, 255, 0),
        MakeControl("Drives", ControlKind::DriveList, "", 960, 840, 2295, 315, 4),
        MakeControl("Pattern", ControlKind::ComboBox, "*.mp3", 1320, 1320, 2175, 315, 3),
        MakeControl("cmdGo", ControlKind::PushButton, "Go!", 1080, 1920, 1215, 375, 6),
        MakeControl("cmdStop", ControlKind::PushButton, "Stop", 2400, 1920, 1215, 375, 7),
    };
    l.controls[2].items = {"*.mp3", "*.wav", "*.mid"};
    l.controls[3].isDefault = true;
    return l;
}

// A fixed dialog with a line, a bold label in a given font and a hidden player.
inline platform::WindowLayout panelDialog()
{
    using platform::ControlKind;
    platform::WindowLayout l;
    l.name = "Panel";
    l.kind = platform::WindowKind::FixedDialog;
    l.title = "Panel";
    l.clientWidth = 6540;
    l.clientHeight = 3195;
    auto title = MakeControl("Title", ControlKind::Label, "", 120, 240, 7455, 615, -1);
    title.font = {"Arial", 11.25, true};
    auto player = MakeControl("Player", ControlKind::MediaPlayer, "", 2160, 1200, 615, 615, -1);
    player.visible = false;
    l.controls = {title, MakeControl("Line1", ControlKind::Line, "", 120, 2040, 6240, 0, -1),
                  MakeControl("cmdOk", ControlKind::PushButton, "OK", 2640, 2160, 1095, 375, 0), player};
    return l;
}

// A main window holding one list and a context menu.
inline platform::WindowLayout listWindow()
{
    using platform::ControlKind;
    platform::WindowLayout l;
    l.name = "Lister";
    l.kind = platform::WindowKind::Main;
    l.title = "Lister";
    l.clientWidth = 7965;
    l.clientHeight = 5760;
    l.hasOwnIcon = true;
    auto list = MakeControl("List", ControlKind::ListView, "", 0, 0, 7995, 5355, 0);
    list.columns = {{"Filename", 6000}, {"Path", 7000}, {"Size(Mb)", 1440}};
    l.controls = {list};
    l.contextMenuCaption = "Option";
    l.contextMenu = {{"mnuOne", "One & only"}, {"mnuTwo", "Two"}, {"mnuLine", "-"}, {"mnuCancel", "Cancel"}};
    return l;
}

} // namespace tunelode::standin
