#pragma once

#include "platform/ui.h"

namespace tunelode::rules {

// Ends the process at once, on every system: what is buffered for the
// standard streams is written, then nothing else runs: no event handler, no
// destructor, no exit handler, no window close. Windows, a playing device
// and a scan under way go with the process; settings are already stored as
// they were written.
class ProcessEnd : public platform::Program {
public:
    [[noreturn]] void end() override;
};

} // namespace tunelode::rules
