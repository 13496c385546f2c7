#pragma once

#include "platform/ui.h"

namespace tunelode::win32 {

// Ends the process at once: windows, MCI devices and a scan under way go with
// it, and no further handler runs. Settings are already in the registry.
class Win32Program : public platform::Program {
public:
    [[noreturn]] void end() override;
};

} // namespace tunelode::win32
