#pragma once

#include "platform/ui.h"

namespace tunelode::qt {

// Standard application-modal message boxes with plain-text prompts.
class QtMessageBoxes : public platform::MessageBoxes {
public:
    bool askYesNo(const std::string& title, const std::string& prompt) override;
    void showError(const std::string& title, const std::string& prompt) override;
};

} // namespace tunelode::qt
