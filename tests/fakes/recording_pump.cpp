/*
 * Each pump() either goes to the wait hook and counts as a wait, or is counted, logged and
 * handled.
 */
#include "tests/fakes/recording_pump.h"

namespace tunelode::fakes {

void RecordingPump::pump()
{
    if (isWait_ && isWait_()) {
        ++waits_;
        if (onWait_)
            onWait_();
        return;
    }
    ++count_;
    if (log_) {
        log_->push_back("pump");
    }
    if (handler_) {
        handler_();
    }
}

} // namespace tunelode::fakes
