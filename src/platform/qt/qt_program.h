#pragma once

#include "platform/ui.h"

namespace tunelode::qt {

// Ends the process at once: nothing else runs, no event handler, no
// destructor, no window close. Settings are already stored as written.
class QtProgram : public platform::Program {
public:
    [[noreturn]] void end() override;
};

} // namespace tunelode::qt
