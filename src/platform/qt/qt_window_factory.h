#pragma once

#include "platform/ui.h"

namespace tunelode::qt {

class QtWindowFactory : public platform::WindowFactory {
protected:
    std::unique_ptr<platform::Window> build(const platform::WindowLayout& layout) override;
};

} // namespace tunelode::qt
