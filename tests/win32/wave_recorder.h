#pragma once

#include <windows.h>

#include <mmsystem.h>

#include <cstdint>
#include <span>
#include <vector>

namespace tunelode::win32::test {

// Records the default recording device (under the tests' sound server, its
// null sink's monitor: what is played) as 16-bit mono at `kSampleRate`.
// Sample positions count from the start of the recording; the recording runs
// in real time, so positions are times.
class WaveRecorder {
public:
    static constexpr int kSampleRate = 16000;

    WaveRecorder();
    ~WaveRecorder();
    WaveRecorder(const WaveRecorder&) = delete;
    WaveRecorder& operator=(const WaveRecorder&) = delete;

    bool started() const { return started_; }
    // Handles this thread's messages for `ms` while the recording goes on.
    void keepRecording(int ms);
    // The position of the next sample to arrive.
    std::int64_t now();
    std::span<const std::int16_t> samples(std::int64_t from, std::int64_t to) const;

private:
    static constexpr int kBufferCount = 8;
    static constexpr int kSamplesPerBuffer = kSampleRate / 50; // 20 ms

    void takeArrived();

    HWAVEIN in_ = nullptr;
    WAVEHDR headers_[kBufferCount] = {};
    std::vector<std::int16_t> buffers_[kBufferCount];
    int next_ = 0;
    std::vector<std::int16_t> samples_;
    bool started_ = false;
};

inline double Seconds(std::int64_t samples) { return double(samples) / WaveRecorder::kSampleRate; }
inline std::int64_t Samples(int ms) { return std::int64_t(ms) * WaveRecorder::kSampleRate / 1000; }

} // namespace tunelode::win32::test
