#pragma once

#include "platform/file_opener.h"
#include "platform/layout.h"
#include "platform/qt/media_player_slot.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_list_view.h"

#include <map>
#include <memory>
#include <string>

namespace tunelode::qt {

class TopLevelWidget;
class Twips;

// A window's controls by layout name, as adapters over the built widgets.
struct WindowControls {
    std::map<std::string, std::unique_ptr<QtLabel>> labels;
    std::map<std::string, std::unique_ptr<QtPushButton>> buttons;
    std::map<std::string, std::unique_ptr<QtComboBox>> comboBoxes;
    std::map<std::string, std::unique_ptr<QtDriveList>> driveLists;
    std::map<std::string, std::unique_ptr<QtListView>> listViews;
    std::map<std::string, std::unique_ptr<MediaPlayerSlot>> mediaPlayers;
};

// Builds the layout's controls as children of `window`, placed in pixels,
// chained in tab order with the focus on the first, and with the window told
// which button the Enter key presses. Media players open their files with
// `files`.
WindowControls BuildControls(const platform::WindowLayout& layout, TopLevelWidget& window, const Twips& twips,
                             platform::FileOpener& files);

} // namespace tunelode::qt
