#pragma once

#include "tests/sound/listening.h"

#include <windows.h>

#include <mmsystem.h>

#include <cstdint>
#include <span>
#include <vector>

namespace tunelode::win32::test {

// Records the default recording device (under the tests' sound server, its
// null sink's monitor: what is played) as 16-bit mono at `kSampleRate`.
class WaveRecorder : public sound_test::Recording {
public:
    static constexpr int kSampleRate = 16000;

    WaveRecorder();
    ~WaveRecorder() override;
    WaveRecorder(const WaveRecorder&) = delete;
    WaveRecorder& operator=(const WaveRecorder&) = delete;

    bool started() const { return started_; }

    int sampleRate() const override { return kSampleRate; }
    std::int64_t now() override;
    bool recordUntil(std::int64_t position) override;
    std::span<const std::int16_t> samples(std::int64_t from, std::int64_t to) const override;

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

} // namespace tunelode::win32::test
