#include "app/main_layout.h"

#include "scan/app_title.h"

namespace tunelode::app {

using platform::ControlKind;

const platform::WindowLayout& MainLayout()
{
    static const platform::WindowLayout layout = [] {
        platform::WindowLayout l;
        l.name = "Main";
        l.kind = platform::WindowKind::Main;
        l.title = std::string(scan::AppTitle);
        l.clientWidth = 7965;
        l.clientHeight = 5760;
        l.hasOwnIcon = true;

        platform::ControlLayout list;
        list.name = "ListView1";
        list.kind = ControlKind::ListView;
        list.width = 7995;
        list.height = 5355;
        list.tabIndex = 0;
        list.columns = {{"Filename", 6000}, {"Path", 7000}, {"Size(Mb)", 1440}};
        l.controls = {list};

        l.contextMenuCaption = "Option";
        l.contextMenu = {
            {"mnuDelete", "Delete"},
            {"mnuPlay", "Play file"},
            {"mnuScan", "Scan selected drive"},
            {"mnuSelect", "Select new drive or pattern"},
            {"mnuExit", "Exit"},
            {"mnuAbout", "About Tunelode..."},
            {"mnuSeperator", "-"},
            {"mnuCancel", "Cancel"},
        };
        return l;
    }();
    return layout;
}

} // namespace tunelode::app
