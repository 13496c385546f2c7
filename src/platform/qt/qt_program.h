#pragma once

#include "platform/ui.h"

namespace tunelode::qt {

class QtSettingsStore;

// Ends the process at once: the settings reach the disk, then nothing else
// runs, no event handler, no destructor, no window close.
class QtProgram : public platform::Program {
public:
    explicit QtProgram(QtSettingsStore& settings) : settings_(settings) {}
    [[noreturn]] void end() override;

private:
    QtSettingsStore& settings_;
};

} // namespace tunelode::qt
