#pragma once

#include <string>
#include <vector>

namespace tunelode::platform {

// A window described as plain data; a backend builds its widgets from it.
// All geometry is in twips (1/1440 inch); window sizes are inner (client) sizes.
// Layouts are written with designated initialisers; every member has an
// initialiser of its own, so a layout names only the fields it sets.

enum class ControlKind {
    Label,
    PushButton,
    ListView,    // report view; `columns` gives headers and widths
    DriveList,   // drop-down list of drives, not editable
    ComboBox,    // editable drop-down; `items` gives its list
    Line,        // from (left, top) to (left + width, top + height)
    MediaPlayer, // invisible media player component
};

struct Font {
    std::string family{}; // empty: the window's default font
    double points = 0;
    bool bold = false;
};

struct Column {
    std::string header{};
    int width = 0;
};

struct ControlLayout {
    std::string name{};
    ControlKind kind = ControlKind::Label;
    int left = 0, top = 0, width = 0, height = 0;
    std::string text{};
    int tabIndex = -1;      // -1: takes no focus
    bool isDefault = false; // the dialog's default push button
    bool visible = true;
    Font font{};
    std::vector<std::string> items{};
    std::vector<Column> columns{};
    std::string labels{};         // a label: the control it names for screen readers
    std::string accessibleName{}; // a control no label names: its name for screen readers
};

enum class WindowKind {
    Main,        // resizable top-level window with a taskbar button
    ToolDialog,  // fixed tool window: small title bar, close box only, no taskbar button
    FixedDialog, // fixed dialog border, close box only, no taskbar button
};

struct MenuItemLayout {
    std::string name{};
    std::string caption{}; // "-" shows a separator line
};

struct WindowLayout {
    std::string name{};
    WindowKind kind = WindowKind::FixedDialog;
    std::string title{};
    int clientWidth = 0, clientHeight = 0;
    bool hasOwnIcon = false;
    std::vector<ControlLayout> controls{}; // in z-order; focus follows tabIndex
    std::vector<MenuItemLayout> contextMenu{};
};

} // namespace tunelode::platform
