#pragma once

#include "platform/controls.h"
#include "platform/list_view.h"

#include <functional>
#include <string>

namespace tunelode::platform {

// Threads: everything declared here is used on the user-interface thread only.

// A top-level window built from a WindowLayout. Controls are found by their
// layout name; asking for a name the layout lacks is a programming error.
// After close() the window is gone from the screen and its controls are
// destroyed; the object stays valid and further calls do nothing.
class Window {
public:
    virtual ~Window() = default;

    virtual void setTitle(const std::string& title) = 0;
    virtual std::string title() const = 0;

    // Moves the whole window, frame included, to the middle of the screen's
    // work area; a frame not known before the window is first shown is
    // taken into account as soon as it is.
    virtual void centreOnScreen() = 0;
    virtual void show() = 0; // modeless, where the window was last placed
    virtual void showMaximized() = 0;
    virtual void showModal() = 0; // returns when the window has closed
    virtual void hide() = 0;
    virtual void close() = 0;
    virtual bool isVisible() const = 0;

    virtual void setBusyCursor(bool busy) = 0;
    virtual int innerWidthTwips() const = 0;
    virtual int innerHeightTwips() const = 0;

    // Shown for the first time, resized, maximised, minimised or restored.
    virtual void onResize(std::function<void()> handler) = 0;
    // The user or the system asks the window to close. The window stays open:
    // the handler decides (and calls close() or ends the program).
    virtual void onCloseRequest(std::function<void()> handler) = 0;
    // The desktop session ends (log off, shut down) while the window exists,
    // shown or hidden. The process is ended soon after the handler returns.
    virtual void onSessionEnd(std::function<void()> handler) = 0;

    // Shows the layout's context menu at the mouse pointer; the chosen item's
    // handler runs after the menu has closed, before this returns.
    virtual void showContextMenu() = 0;
    virtual void onMenuItem(const std::string& item, std::function<void()> handler) = 0;

    virtual Label& label(const std::string& name) = 0;
    virtual PushButton& button(const std::string& name) = 0;
    virtual ComboBox& comboBox(const std::string& name) = 0;
    virtual DriveList& driveList(const std::string& name) = 0;
    virtual ListView& listView(const std::string& name) = 0;
    virtual MediaPlayer& mediaPlayer(const std::string& name) = 0;
};

} // namespace tunelode::platform
