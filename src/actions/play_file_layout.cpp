#include "actions/play_file_layout.h"

namespace tunelode::actions {

using platform::ControlKind;
using platform::MakeControl;

const platform::WindowLayout& PlayFileLayout()
{
    static const platform::WindowLayout layout = [] {
        platform::WindowLayout l;
        l.name = "PlayFile";
        l.kind = platform::WindowKind::FixedDialog;
        l.title = "Play Mp3 file";
        l.clientWidth = 7605;
        l.clientHeight = 1545;

        auto playing = MakeControl("Playing", ControlKind::Label, "", 120, 240, 7455, 615);
        playing.font = {"Arial", 11.25, true};
        auto stop = MakeControl("cmdStop", ControlKind::PushButton, "Stop", 120, 960, 855, 495, 0);
        stop.isDefault = true;
        auto replay = MakeControl("cmdReplay", ControlKind::PushButton, "Replay", 1080, 960, 855, 495, 1);
        auto player = MakeControl("Player", ControlKind::MediaPlayer, "", 2160, 1200, 615, 615);
        player.visible = false;
        l.controls = {playing, stop, replay, player};
        return l;
    }();
    return layout;
}

} // namespace tunelode::actions
