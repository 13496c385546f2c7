/*
 * Describes the About box as data: a fixed-size dialog with eight text labels, a separator line
 * and an OK button, which a WindowFactory turns into a window.
 */
#include "actions/about_layout.h"

namespace tunelode::actions {

using platform::ControlKind;
using platform::MakeControl;

const platform::WindowLayout& AboutLayout()
{
    // Built once, on the first call, by the lambda; every caller gets a reference to the same
    // layout, which lives until the program ends.
    static const platform::WindowLayout layout = [] {
        platform::WindowLayout l;
        l.name = "About";
        l.kind = platform::WindowKind::FixedDialog;
        l.title = "About Tunelode...";
        // Client size is in the same units as the control positions below, so the 6240-wide line
        // at left 120 ends 180 short of the 6540 edge.
        l.clientWidth = 6540;
        l.clientHeight = 3195;
        // "cmdOk" must match the name About looks up to attach its click handler.
        l.controls = {
            MakeControl("Label1", ControlKind::Label, "Tunelode v1.0, written by the Tunelode developers.",
                        120, 120, 4815, 255),
            MakeControl("Label2", ControlKind::Label,
                        "With many thanks to the testers who tried every build on their own music.", 120, 360,
                        6495, 255),
            MakeControl("Label3", ControlKind::Label, "Thank you all!", 120, 600, 1935, 255),
            MakeControl("Label4", ControlKind::Label, "Copyright (C) 2026 the Tunelode developers", 120, 1080,
                        4335, 255),
            MakeControl("Label5", ControlKind::Label, "This program may be passed on freely to anyone.", 120,
                        1320, 5055, 255),
            MakeControl("Label6", ControlKind::Label, "Thank you for using Tunelode.", 120, 1560, 3735, 255),
            MakeControl("Line1", ControlKind::Line, "", 120, 2040, 6240, 0),
            MakeControl("cmdOk", ControlKind::PushButton, "OK", 2640, 2160, 1095, 375, 0),
            MakeControl("Label7", ControlKind::Label, "Happy listening, the Tunelode developers", 1800, 2640,
                        3615, 255),
            MakeControl("Label8", ControlKind::Label, "tunelode@example.org", 2280, 2880, 2055, 255),
        };
        return l;
    }();
    return layout;
}

} // namespace tunelode::actions
