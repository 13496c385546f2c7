/*
 * Builds the scan dialog's fixed description once: its kind, title, client size and eight
 * controls. Each control gets a name, a kind, its starting text, four geometry numbers and a final
 * number. Every caller receives a reference to that one static copy.
 */
#include "scan/scan_drive_layout.h"

namespace tunelode::scan {

using platform::ControlKind;
using platform::MakeControl;

const platform::WindowLayout& ScanDriveLayout()
{
    // A function-local static set by an immediately run lambda is built on the first call only,
    // and C++ makes that initialisation thread-safe.
    static const platform::WindowLayout layout = [] {
        platform::WindowLayout l;
        l.name = "ScanDrive";
        l.kind = platform::WindowKind::ToolDialog;
        l.title = "Scan harddrive for MP3 files";
        l.clientWidth = 4680;
        l.clientHeight = 2445;

        l.controls = {
            MakeControl("Label1", ControlKind::Label,
                        "Please specify which drive you want to search for MP3 files,", 120, 120, 4335, 255,
                        0),
            MakeControl("Label2", ControlKind::Label, "and then hit Scan!", 120, 360, 4095, 255, 1),
            MakeControl("Label3", ControlKind::Label, "Drive letter:", 120, 840, 855, 255, 2),
            MakeControl("Drives", ControlKind::DriveList, "", 960, 840, 2295, 315, 4),
            MakeControl("Label4", ControlKind::Label, "Search pattern:", 120, 1320, 1095, 255, 5),
            MakeControl("Pattern", ControlKind::ComboBox, "*.mp3", 1320, 1320, 2175, 315, 3),
            MakeControl("cmdScan", ControlKind::PushButton, "Scan!", 1080, 1920, 1215, 375, 6),
            MakeControl("cmdCancel", ControlKind::PushButton, "Cancel", 2400, 1920, 1215, 375, 7),
        };
        // These indexes follow the list order above: 5 is the Pattern combo box and 6 the Scan
        // button. Reordering the controls would move these settings onto other controls.
        l.controls[5].items = {"*.mp3", "*.wav", "*.mjf", "*.mid", "*.wma"};
        l.controls[6].isDefault = true;
        return l;
    }();
    return layout;
}

} // namespace tunelode::scan
