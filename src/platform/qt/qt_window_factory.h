#pragma once

#include "platform/ui.h"

namespace tunelode::qt {

class QtWindowFactory : public platform::WindowFactory {
public:
    std::unique_ptr<platform::Window> create(const platform::WindowLayout& layout) override;
};

} // namespace tunelode::qt
