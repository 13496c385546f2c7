/*
 * Measures 16-bit mono samples: root mean square loudness, the last sample above kSilenceBelow,
 * and the strongest frequency in a range. The pitch search windows the samples once, runs a
 * Goertzel recurrence at each whole hertz, and refines the best step with a parabola through its
 * neighbours.
 */
#include "tests/sound/tone_analysis.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace tunelode::sound_test {

namespace {

// The power of one frequency in windowed samples (Goertzel's recurrence).
double PowerAt(const std::vector<double>& windowed, int sampleRate, double frequency)
{
    // With coefficient 2cos(ω), each step is s[n] = x[n] + coefficient·s[n-1] - s[n-2]; the last
    // two states give the squared magnitude at that frequency without a full transform.
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * frequency / sampleRate);
    double previous = 0, beforePrevious = 0;
    for (double sample : windowed) {
        const double current = sample + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    return previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
}

} // namespace

double Loudness(std::span<const std::int16_t> samples)
{
    if (samples.empty())
        return 0;
    double sum = 0;
    for (std::int16_t s : samples)
        sum += double(s) * s;
    return std::sqrt(sum / double(samples.size()));
}

double DominantFrequency(std::span<const std::int16_t> samples, int sampleRate, double lowest, double highest)
{
    // Silent input returns 0 before the scan; otherwise zeros would report `lowest`, because every
    // power beats the starting -1.
    if (Loudness(samples) < kSilenceBelow)
        return 0;
    // A Hann window keeps a strong tone from leaking into far frequencies.
    std::vector<double> windowed(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        windowed[i] =
            samples[i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(samples.size())));

    // A scan in 1 Hz steps, then a parabola through the best step and its
    // neighbours for the fraction.
    double best = lowest, bestPower = -1;
    // One full pass over the samples per hertz: 100 to 2000 Hz makes 1901 passes.
    for (double f = lowest; f <= highest; f += 1) {
        const double power = PowerAt(windowed, sampleRate, f);
        if (power > bestPower) {
            best = f;
            bestPower = power;
        }
    }
    const double below = std::sqrt(PowerAt(windowed, sampleRate, best - 1));
    const double at = std::sqrt(bestPower);
    const double above = std::sqrt(PowerAt(windowed, sampleRate, best + 1));
    const double curvature = below - 2 * at + above;
    // The offset uses amplitudes: below 8, at 10, above 9 give curvature -3 and 0.5·(-1)/(-3) ≈
    // 0.17, so best + 0.17 Hz. A flat or upward curve keeps the whole-hertz step.
    return curvature < 0 ? best + 0.5 * (below - above) / curvature : best;
}

std::int64_t LastSoundAt(std::span<const std::int16_t> samples)
{
    // Scans backwards, so the first hit is the last sound; the index is relative to the span's
    // start.
    for (std::int64_t i = std::int64_t(samples.size()) - 1; i >= 0; --i)
        if (std::abs(samples[std::size_t(i)]) > kSilenceBelow)
            return i;
    return -1;
}

} // namespace tunelode::sound_test
