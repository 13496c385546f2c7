#pragma once

#include "tests/sound/listening.h"

#include <QProcess>

#include <cstdint>
#include <span>
#include <vector>

namespace tunelode::media_test {

// Records what the sound server named by PULSE_SERVER plays, from its default
// source (the test server's null sink monitor), with parec as 16-bit mono at
// `kSampleRate`.
class SinkRecorder : public sound_test::Recording {
public:
    static constexpr int kSampleRate = 16000;

    // Empty when the tests run without their sound server.
    static const char* whyUnavailable();

    SinkRecorder();
    ~SinkRecorder() override;
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;

    bool started() const { return started_; }

    int sampleRate() const override { return kSampleRate; }
    std::int64_t now() override;
    bool recordUntil(std::int64_t position) override;
    std::span<const std::int16_t> samples(std::int64_t from, std::int64_t to) const override;

private:
    void takeArrived();

    QProcess parec_;
    QByteArray pending_;
    std::vector<std::int16_t> samples_;
    bool started_ = false;
};

} // namespace tunelode::media_test
