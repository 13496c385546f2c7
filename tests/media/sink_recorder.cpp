#include "tests/media/sink_recorder.h"

#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstring>

namespace tunelode::media_test {

const char* SinkRecorder::whyUnavailable()
{
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return "no sound server of the tests' own (PULSE_SERVER; run under ctest)";
    if (QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
        return "parec missing (pulseaudio-utils)";
    return "";
}

SinkRecorder::SinkRecorder()
{
    // A short latency: what is played shows up in the recording within
    // tens of milliseconds.
    parec_.start(QStringLiteral("parec"),
                 {QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                  QStringLiteral("--rate=%1").arg(kSampleRate), QStringLiteral("--latency-msec=20")});
    started_ = parec_.waitForStarted(5000);
    // The first samples mean the stream is connected.
    if (started_)
        started_ = QTest::qWaitFor([this] { return now() > 0; }, 5000);
}

SinkRecorder::~SinkRecorder()
{
    parec_.kill();
    parec_.waitForFinished(5000);
}

bool SinkRecorder::recordUntil(std::int64_t position)
{
    const auto toPlay = int(std::max<std::int64_t>(0, position - now()) * 1000 / kSampleRate);
    return QTest::qWaitFor([&] { return now() >= position; }, toPlay + 10'000);
}

std::int64_t SinkRecorder::now()
{
    takeArrived();
    return std::int64_t(samples_.size());
}

std::span<const std::int16_t> SinkRecorder::samples(std::int64_t from, std::int64_t to) const
{
    const auto size = std::int64_t(samples_.size());
    from = std::clamp<std::int64_t>(from, 0, size);
    to = std::clamp<std::int64_t>(to, from, size);
    return std::span(samples_).subspan(std::size_t(from), std::size_t(to - from));
}

void SinkRecorder::takeArrived()
{
    pending_ += parec_.readAllStandardOutput();
    const std::size_t whole = std::size_t(pending_.size()) / 2;
    if (whole == 0)
        return; // nothing whole yet; an empty buffer may have no data pointer at all
    const std::size_t old = samples_.size();
    samples_.resize(old + whole);
    std::memcpy(samples_.data() + old, pending_.constData(), whole * 2); // little-endian, as this machine
    pending_.remove(0, qsizetype(whole * 2));
}

} // namespace tunelode::media_test
