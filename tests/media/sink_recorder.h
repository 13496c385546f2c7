#pragma once

#include <QProcess>

#include <cstdint>
#include <span>
#include <vector>

namespace tunelode::media_test {

// Records what the sound server named by PULSE_SERVER plays, from its default
// source (the test server's null sink monitor), with parec as 16-bit mono at
// `kSampleRate`. Sample positions count from the start of the recording; the
// recording runs in real time, so positions are times.
class SinkRecorder {
public:
    static constexpr int kSampleRate = 16000;

    // Empty when the tests run without their sound server.
    static const char* whyUnavailable();

    SinkRecorder();
    ~SinkRecorder();
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;

    bool started() const { return started_; }
    // Keeps the event loop running for `ms` while the recording goes on.
    void keepRecording(int ms);
    // The position of the next sample to arrive: every sample before it was
    // played before this call.
    std::int64_t now();
    std::span<const std::int16_t> samples(std::int64_t from, std::int64_t to) const;

private:
    void takeArrived();

    QProcess parec_;
    QByteArray pending_;
    std::vector<std::int16_t> samples_;
    bool started_ = false;
};

inline double Seconds(std::int64_t samples) { return double(samples) / SinkRecorder::kSampleRate; }
inline std::int64_t Samples(int ms) { return std::int64_t(ms) * SinkRecorder::kSampleRate / 1000; }

} // namespace tunelode::media_test
