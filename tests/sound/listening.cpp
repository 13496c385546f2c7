/*
 * Checks what the tests hear on any Recording. Each helper waits, by sample position rather than
 * by clock time, until the span it needs has arrived, then hands it to the tone analysis for
 * pitch, loudness or the last sound.
 */
#include "tests/sound/listening.h"

#include "tests/sound/tone_analysis.h"

#include <gtest/gtest.h>

namespace tunelode::sound_test {

namespace {

// The `ms` of recording from `from` on, once recorded.
std::span<const std::int16_t> Recorded(Recording& recording, std::int64_t from, int ms)
{
    const std::int64_t to = from + recording.samplesIn(ms);
    EXPECT_TRUE(recording.recordUntil(to)) << "the recording stalled";
    return recording.samples(from, to);
}

} // namespace

double FrequencyHeardFor(Recording& recording, int ms)
{
    return DominantFrequency(Recorded(recording, recording.now(), ms), recording.sampleRate(), 100, 2000);
}

double LoudnessOver(Recording& recording, int ms)
{
    return Loudness(Recorded(recording, recording.now(), ms));
}

double SecondsToSilence(Recording& recording, const std::function<void()>& stop)
{
    // Records a quarter second first, so that the 200 ms checked before the stop are already
    // there.
    recording.recordUntil(recording.now() + recording.samplesIn(250));
    const std::int64_t stoppedAt = recording.now();
    EXPECT_GT(Loudness(recording.samples(stoppedAt - recording.samplesIn(200), stoppedAt)),
              10 * kSilenceBelow)
        << "nothing was heard before the stop";
    stop();
    // LastSoundAt counts from stoppedAt, so adding 1 gives the span up to the end of the last loud
    // sample: index 7999 at 16000 Hz gives 0.5 s, and silence throughout gives -1 + 1, 0 s.
    return double(LastSoundAt(Recorded(recording, stoppedAt, 1500)) + 1) / recording.sampleRate();
}

} // namespace tunelode::sound_test
