#include "tests/fakes/recording_pump.h"

namespace tunelode::fakes {

void RecordingPump::pump()
{
    ++count_;
    if (log_) {
        log_->push_back("pump");
    }
    if (handler_) {
        handler_();
    }
}

} // namespace tunelode::fakes
