#pragma once

#include "platform/ui.h"

namespace tunelode::win32 {

// Standard message boxes, owned by the active window.
class Win32MessageBoxes : public platform::MessageBoxes {
public:
    bool askYesNo(const std::string& title, const std::string& prompt) override;
    void showError(const std::string& title, const std::string& prompt) override;
};

} // namespace tunelode::win32
