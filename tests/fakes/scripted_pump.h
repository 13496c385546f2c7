#pragma once

#include "platform/event_pump.h"
#include "scan/scan_engine.h"

#include <functional>

namespace tunelode::fakes {

// An event pump that runs what the user does "during" a scan: the hook runs
// at the chosen pump call, as if the event had arrived then. The pumps of a
// walk waiting for a folder (how many come depends on timing) are not
// counted and run nothing.
class ScriptedPump : public platform::EventPump {
public:
    void pump() override
    {
        if (scan::ScanEngine::waitingForFolder())
            return;
        ++calls_;
        if (hook_ && calls_ == hookAt_) {
            auto hook = std::move(hook_);
            hook_ = nullptr;
            hook();
        }
    }
    void at(int call, std::function<void()> hook)
    {
        hookAt_ = calls_ + call;
        hook_ = std::move(hook);
    }
    int calls_ = 0;

private:
    int hookAt_ = 0;
    std::function<void()> hook_;
};

} // namespace tunelode::fakes
