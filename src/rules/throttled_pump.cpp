#include "rules/throttled_pump.h"

namespace tunelode::rules {

void ThrottledPump::pump()
{
    if (lastRun_ && clock_() - *lastRun_ < kMinimumGap)
        return;
    pump_.pump();
    lastRun_ = clock_(); // the gap counts from the end of a run: a long run is not followed at once
}

} // namespace tunelode::rules
