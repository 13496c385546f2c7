/*
 * Records through the waveIn API into a ring of eight 20 ms buffers that the driver fills in queue
 * order. now() moves each finished buffer into one growing sample vector and queues it again, so
 * positions are indexes into that vector. recordUntil handles the thread's messages through
 * WaitUntil while polling now(); spans from samples() stay valid only until more samples are
 * appended.
 */
#include "tests/win32/wave_recorder.h"

#include "tests/win32/gui_pilot.h"

#include <algorithm>

namespace tunelode::win32::test {

WaveRecorder::WaveRecorder()
{
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = kSampleRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = 2;
    format.nAvgBytesPerSec = kSampleRate * 2;
    // On a failed open no buffers are queued and started_ stays false, so now() stays at 0 and
    // recordUntil times out.
    if (::waveInOpen(&in_, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
        return;
    for (int i = 0; i < kBufferCount; ++i) {
        buffers_[i].resize(kSamplesPerBuffer);
        headers_[i].lpData = reinterpret_cast<LPSTR>(buffers_[i].data());
        // The length is in bytes: 320 samples of 2 bytes each, 640.
        headers_[i].dwBufferLength = kSamplesPerBuffer * 2;
        ::waveInPrepareHeader(in_, &headers_[i], sizeof(WAVEHDR));
        ::waveInAddBuffer(in_, &headers_[i], sizeof(WAVEHDR));
    }
    started_ = ::waveInStart(in_) == MMSYSERR_NOERROR;
}

WaveRecorder::~WaveRecorder()
{
    if (!in_)
        return;
    ::waveInReset(in_);
    for (WAVEHDR& header : headers_)
        ::waveInUnprepareHeader(in_, &header, sizeof(WAVEHDR));
    ::waveInClose(in_);
}

bool WaveRecorder::recordUntil(std::int64_t position)
{
    // The limit is the play time of the missing samples plus ten seconds: 8000 missing samples are
    // 500 ms, so 10500 ms.
    const auto toPlay = DWORD(std::max<std::int64_t>(0, position - now()) * 1000 / kSampleRate);
    return WaitUntil([&] { return now() >= position; }, toPlay + 10'000);
}

std::int64_t WaveRecorder::now()
{
    takeArrived();
    return std::int64_t(samples_.size());
}

std::span<const std::int16_t> WaveRecorder::samples(std::int64_t from, std::int64_t to) const
{
    const auto size = std::int64_t(samples_.size());
    from = std::clamp<std::int64_t>(from, 0, size);
    to = std::clamp<std::int64_t>(to, from, size);
    // `from` is clamped into [0, size] and `to` into [from, size], so bounds past the end or in
    // reverse give a shorter or empty span.
    return std::span(samples_).subspan(std::size_t(from), std::size_t(to - from));
}

// Buffers come back filled in the order they were queued; each goes back at
// once.
void WaveRecorder::takeArrived()
{
    if (!started_)
        return;
    while (headers_[next_].dwFlags & WHDR_DONE) {
        WAVEHDR& header = headers_[next_];
        const auto* data = buffers_[next_].data();
        // dwBytesRecorded / 2 counts the whole samples the buffer holds.
        samples_.insert(samples_.end(), data, data + header.dwBytesRecorded / 2);
        header.dwFlags &= ~WHDR_DONE;
        ::waveInAddBuffer(in_, &header, sizeof(WAVEHDR));
        // next_ follows the queue order, wrapping from 7 back to 0.
        next_ = (next_ + 1) % kBufferCount;
    }
}

} // namespace tunelode::win32::test
