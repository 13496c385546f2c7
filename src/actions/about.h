#pragma once

#include "platform/ui.h"

#include <memory>

namespace tunelode::actions {

// The About box: a fixed text panel with one OK button, modal.
class About {
public:
    explicit About(platform::WindowFactory& windows);
    About(const About&) = delete;
    About& operator=(const About&) = delete;

    // Shows the box modal; returns when it has been closed.
    void showModal();
    void cmdOk_Click();

private:
    std::unique_ptr<platform::Window> window_;
};

} // namespace tunelode::actions
