/*
 * Defines the fixed layout of the player window: a bold label across the top, Stop and Replay
 * buttons side by side beneath it, and a hidden media player control. PlayFile finds each control
 * by the name given here, so a renamed control must be renamed in its lookups too.
 */
#include "actions/play_file_layout.h"

namespace tunelode::actions {

using platform::ControlKind;

const platform::WindowLayout& PlayFileLayout()
{
    // Built once, on the first call, and kept for the rest of the run; C++ makes this
    // initialisation thread-safe. Stop is the default button and first in tab order, and Replay
    // comes second.
    static const platform::WindowLayout layout{
        .name = "PlayFile",
        .kind = platform::WindowKind::FixedDialog,
        .title = "Play Mp3 file",
        .clientWidth = 7605,
        .clientHeight = 1545,
        .controls =
            {
                {.name = "Playing",
                 .kind = ControlKind::Label,
                 .left = 120,
                 .top = 240,
                 .width = 7455,
                 .height = 615,
                 .font = {.family = "Arial", .points = 11.25, .bold = true}},
                {.name = "cmdStop",
                 .kind = ControlKind::PushButton,
                 .left = 120,
                 .top = 960,
                 .width = 855,
                 .height = 495,
                 .text = "Stop",
                 .tabIndex = 0,
                 .isDefault = true},
                {.name = "cmdReplay",
                 .kind = ControlKind::PushButton,
                 .left = 1080,
                 .top = 960,
                 .width = 855,
                 .height = 495,
                 .text = "Replay",
                 .tabIndex = 1},
                {.name = "Player",
                 .kind = ControlKind::MediaPlayer,
                 .left = 2160,
                 .top = 1200,
                 .width = 615,
                 .height = 615,
                 .visible = false},
            },
    };
    // Every call returns the same object, so a caller may keep the reference.
    return layout;
}

} // namespace tunelode::actions
