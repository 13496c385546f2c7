#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace tunelode::sound_test {

// A recording of what the tests' sound server plays, made while the test
// thread goes on handling its events. Positions count samples from the
// recording's start; the helpers below time by them, not by the clock, so a
// recording that falls behind on a busy machine still gives whole spans.
class Recording {
public:
    virtual ~Recording() = default;

    virtual int sampleRate() const = 0;
    // The position of the next sample to arrive: every sample before it was
    // played before this call.
    virtual std::int64_t now() = 0;
    // Handles the test thread's events until the samples before `position`
    // have arrived; false when they did not within ten seconds more than
    // they take to play.
    virtual bool recordUntil(std::int64_t position) = 0;
    virtual std::span<const std::int16_t> samples(std::int64_t from, std::int64_t to) const = 0;

    std::int64_t samplesIn(int ms) const { return std::int64_t{ms} * sampleRate() / 1000; }
};

// The strongest frequency heard over the next `ms` of recording, between
// 100 and 2000 Hz; 0 for silence.
double FrequencyHeardFor(Recording& recording, int ms);

// The loudness of the next `ms` of recording.
double LoudnessOver(Recording& recording, int ms);

// Seconds from `stop()` to the last sound recorded over the 1.5 s after it,
// the recording's own latency included. Also checks that sound was heard
// right before the stop, and that the 1.5 s were recorded.
double SecondsToSilence(Recording& recording, const std::function<void()>& stop);

} // namespace tunelode::sound_test
