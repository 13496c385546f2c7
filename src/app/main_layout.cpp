/*
 * Defines the main window's layout: one list view, ListView1, with Filename, Path and Size(Mb)
 * columns, and a context menu whose item names Main's constructor binds to its handlers. The
 * caption is scan::AppTitle.
 */
#include "app/main_layout.h"

#include "scan/app_title.h"

namespace tunelode::app {

using platform::ControlKind;

const platform::WindowLayout& MainLayout()
{
    // Main binds only the first six menu items; mnuSeperator and mnuCancel have no handler. The
    // list's size here is only its starting size, since Form_Resize fits it to the window.
    static const platform::WindowLayout layout{
        .name = "Main",
        .kind = platform::WindowKind::Main,
        .title = std::string(scan::AppTitle),
        .clientWidth = 7965,
        .clientHeight = 5760,
        .hasOwnIcon = true,
        .controls =
            {
                {.name = "ListView1",
                 .kind = ControlKind::ListView,
                 .width = 7995,
                 .height = 5355,
                 .tabIndex = 0,
                 .columns = {{.header = "Filename", .width = 6000},
                             {.header = "Path", .width = 7000},
                             {.header = "Size(Mb)", .width = 1440}},
                 .accessibleName = "Files found"},
            },
        .contextMenu =
            {
                {.name = "mnuDelete", .caption = "Delete"},
                {.name = "mnuPlay", .caption = "Play file"},
                {.name = "mnuScan", .caption = "Scan selected drive"},
                {.name = "mnuSelect", .caption = "Select new drive or pattern"},
                {.name = "mnuExit", .caption = "Exit"},
                {.name = "mnuAbout", .caption = "About Tunelode..."},
                {.name = "mnuSeperator", .caption = "-"},
                {.name = "mnuCancel", .caption = "Cancel"},
            },
    };
    return layout;
}

} // namespace tunelode::app
