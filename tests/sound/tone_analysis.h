#pragma once

#include <cstdint>
#include <span>

namespace tunelode::sound_test {

// What a recording of a sound card's output says: how loud it is and at
// which pitch it sounds. Samples are 16-bit mono.

// The root mean square of the samples, 0 for none.
double Loudness(std::span<const std::int16_t> samples);

// Below this a recording is silence: a null sink plays exact zeros, and
// the test tones play at several thousand.
inline constexpr double kSilenceBelow = 30;

// The frequency, in Hz, of the strongest component between `lowest` and
// `highest` Hz, to a fraction of a hertz for a steady tone of half a second
// or more; 0 for a silent recording.
double DominantFrequency(std::span<const std::int16_t> samples, int sampleRate, double lowest,
                         double highest);

// The position of the last sample louder than silence (in absolute value),
// or -1 when there is none.
std::int64_t LastSoundAt(std::span<const std::int16_t> samples);

} // namespace tunelode::sound_test
