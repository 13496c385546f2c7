#pragma once

#include "platform/layout.h"
#include "platform/win32/child_control.h"
#include "platform/win32/mci_player.h"
#include "platform/win32/twips.h"
#include "platform/win32/win32_controls.h"
#include "platform/win32/win32_list_view.h"

#include <map>
#include <memory>
#include <string>

namespace tunelode::win32 {

// The controls of one window, built from its layout, found by layout name
// or (for the window procedure) by handle.
struct WindowControls {
    std::map<std::string, std::unique_ptr<Win32Label>> labels;
    std::map<std::string, std::unique_ptr<Win32PushButton>> buttons;
    std::map<std::string, std::unique_ptr<Win32ComboBox>> comboBoxes;
    std::map<std::string, std::unique_ptr<Win32DriveList>> driveLists;
    std::map<std::string, std::unique_ptr<Win32ListView>> listViews;
    std::map<std::string, std::unique_ptr<MciPlayer>> mediaPlayers;
    std::map<HWND, ChildControl*> byHandle;
    std::map<std::string, HWND> byName; // every control with a window of its own
    std::vector<ChildControl*> all;
    std::vector<HFONT> fonts; // owned; deleted after the window is gone
    int defaultButtonId = 0;  // 0: no default push button
    HWND firstInTabOrder = nullptr;

    WindowControls() = default;
    WindowControls(WindowControls&&) = default;
    WindowControls& operator=(WindowControls&&) = default;
    ~WindowControls() { deleteFonts(); }

    void releaseAll();  // before the window handles go
    void deleteFonts(); // after they have gone
};

// Creates the layout's controls as children of `parent`, placed in pixels,
// in tab order (tabIndex) for the dialog keyboard interface.
// `twips` is kept by reference (the list view's columns and sizes follow it).
WindowControls BuildControls(HWND parent, const platform::WindowLayout& layout, const Twips& twips);
// Places and sizes the controls and sets their fonts again, for the window's
// new DPI; the size the window logic gave a control since is its to give again.
void PlaceControls(WindowControls& controls, const platform::WindowLayout& layout, const Twips& twips);

} // namespace tunelode::win32
