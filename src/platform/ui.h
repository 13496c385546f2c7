#pragma once

#include "platform/layout.h"
#include "platform/window.h"

#include <memory>
#include <string>

namespace tunelode::platform {

// Threads: everything declared here is used on the user-interface thread only.

class WindowFactory {
public:
    virtual ~WindowFactory() = default;
    // Builds the window hidden, with its controls, centred on the screen.
    // Every window is centred once, here: showing it again never moves it,
    // so it stays where the user put it.
    std::unique_ptr<Window> create(const WindowLayout& layout)
    {
        std::unique_ptr<Window> window = build(layout);
        window->centreOnScreen();
        return window;
    }

protected:
    // Builds the window hidden, with its controls, where the toolkit puts it.
    virtual std::unique_ptr<Window> build(const WindowLayout& layout) = 0;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Yes and No buttons, the warning icon, Yes the default. True for Yes.
    virtual bool askYesNo(const std::string& title, const std::string& prompt) = 0;
    // An OK button and the error icon.
    virtual void showError(const std::string& title, const std::string& prompt) = 0;
};

class Program {
public:
    virtual ~Program() = default;
    // Closes every window and ends the process at once: no further handler
    // runs and nothing that is under way goes on. Does not return.
    [[noreturn]] virtual void end() = 0;
};

} // namespace tunelode::platform
