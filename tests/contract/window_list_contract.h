#pragma once

// One table of cases that every realisation of the windows and the list view
// passes: what a built window really shows and how it answers the keyboard
// and the mouse. Each realisation's test gives a probe that reads and works
// its windows as a user would see and work them.
#include "platform/ui.h"
#include "platform/window.h"
#include "rules/dialog_keys.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace tunelode::contract {

struct ShownFont {
    std::string family;
    double points = 0;
    bool bold = false;
};

// Controls are named as in their layout. List rows are counted from 0 at the
// top, where the list lays them out whether or not its control holds them
// yet (the first row is there); a list has room for 16 rows.
struct WindowProbe {
    platform::WindowFactory& windows;
    // Shows the window and returns once it is active and has the focus.
    std::function<void(platform::Window&)> showActive;
    // Handles the events that arrive (the views' timers too) until
    // `condition` holds, at most `limit` milliseconds, and tells whether it
    // holds. Handles what is waiting at least once before the first look.
    std::function<bool(const std::function<bool()>& condition, int limit)> waitUntil;

    std::function<ShownFont(platform::Window&, const std::string& control)> font;
    std::function<bool(platform::Window&, const std::string& control)> hasFocus;
    // The Tab key typed into the active window.
    std::function<void(platform::Window&)> pressTab;
    // Puts the keyboard focus on a control of the active window.
    std::function<void(platform::Window&, const std::string& control)> focus;
    // Enter or Escape typed into the active window; returns once the window
    // has handled it.
    std::function<void(platform::Window&, rules::DialogKey)> pressKey;

    // The rows the list control holds, and the one it shows selected.
    std::function<std::size_t(platform::Window&, const std::string& list)> shownRows;
    std::function<std::optional<std::size_t>(platform::Window&, const std::string& list)> shownSelection;
    // A press and release of a button (platform::MouseButton) over a row.
    std::function<void(platform::Window&, const std::string& list, int button, std::size_t row)> click;
    // Two clicks of a button over a row, quick enough to be a double click.
    std::function<void(platform::Window&, const std::string& list, int button, std::size_t row)> doubleClick;

    // Pixels between the centre of the window's frame and the centre of the
    // screen's work area, the larger of the two directions.
    std::function<int(platform::Window&)> offCentre;
    // The top-left corner of the frame, and moving it as the user drags it.
    std::function<std::pair<int, int>(platform::Window&)> position;
    std::function<void(platform::Window&, int dx, int dy)> moveBy;
};

void CheckFonts(const WindowProbe& probe);
void CheckTabOrder(const WindowProbe& probe);
void CheckDialogKeys(const WindowProbe& probe);
void CheckDriveList(const WindowProbe& probe);
void CheckPresses(const WindowProbe& probe);
void CheckDoubleClicks(const WindowProbe& probe);
void CheckRowBatches(const WindowProbe& probe);
void CheckPlacement(const WindowProbe& probe);

} // namespace tunelode::contract
