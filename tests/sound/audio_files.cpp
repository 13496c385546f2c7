#include "tests/sound/audio_files.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace tunelode::sound_test {
namespace {

void PutLittle(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFFu);
}

void PutBig(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xFFu);
}

// MIDI's variable-length quantity: seven bits a byte, most significant first,
// the high bit set on all but the last.
void PutVariableLength(std::string& out, std::uint32_t value)
{
    int shift = 28;
    while (shift > 0 && (value >> shift) == 0)
        shift -= 7;
    for (; shift > 0; shift -= 7)
        out += static_cast<char>(((value >> shift) & 0x7Fu) | 0x80u);
    out += static_cast<char>(value & 0x7Fu);
}

} // namespace

bool WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

bool WriteWav(const std::string& path, int ms) { return WriteWavTone(path, ms, 440); }

bool WriteWavTone(const std::string& path, int ms, double frequency)
{
    return WriteWavTones(path, {{ms, frequency}});
}

bool WriteWavTones(const std::string& path, const std::vector<std::pair<int, double>>& tones)
{
    constexpr std::uint32_t rate = 8000;
    std::string pcm;
    double phase = 0; // carried on, so that the tones join without a click
    for (const auto& [ms, frequency] : tones) {
        const auto samples = static_cast<std::uint32_t>(ms) * rate / 1000;
        for (std::uint32_t i = 0; i < samples; ++i) {
            PutLittle(pcm, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000.0 * std::sin(phase))),
                      2);
            phase += 2.0 * std::numbers::pi * frequency / rate;
        }
    }
    std::string wav = "RIFF";
    PutLittle(wav, static_cast<std::uint32_t>(36 + pcm.size()), 4);
    wav += "WAVEfmt ";
    PutLittle(wav, 16, 4); // format chunk size
    PutLittle(wav, 1, 2);  // PCM
    PutLittle(wav, 1, 2);  // mono
    PutLittle(wav, rate, 4);
    PutLittle(wav, rate * 2, 4); // bytes a second
    PutLittle(wav, 2, 2);        // bytes a sample frame
    PutLittle(wav, 16, 2);       // bits a sample
    wav += "data";
    PutLittle(wav, static_cast<std::uint32_t>(pcm.size()), 4);
    return WriteBytes(path, wav + pcm);
}

bool WriteMp3(const std::string& path, int ms)
{
    // Header: sync, MPEG-1, Layer III, no CRC; 32 kbit/s, 32 kHz, no padding;
    // mono. 144 * 32000 / 32000 = 144 bytes a frame. All-zero side information
    // means no main data: the frame decodes to silence.
    std::string frame = "\xFF\xFB\x18\xC0";
    frame.resize(144, '\0');
    std::string mp3;
    for (int elapsed = 0; elapsed < ms; elapsed += 36)
        mp3 += frame;
    return WriteBytes(path, mp3);
}

namespace {

// A format 0 Standard MIDI File around one track's events.
std::string MidiFile(std::string track, std::uint32_t ticksPerQuarter)
{
    PutVariableLength(track, 0);
    track += std::string("\xFF\x2F\x00", 3); // end of track
    std::string midi = "MThd";
    PutBig(midi, 6, 4);
    PutBig(midi, 0, 2); // format 0: one track
    PutBig(midi, 1, 2);
    PutBig(midi, ticksPerQuarter, 2);
    midi += "MTrk";
    PutBig(midi, static_cast<std::uint32_t>(track.size()), 4);
    return midi + track;
}

} // namespace

bool WriteMidi(const std::string& path, int ms)
{
    constexpr std::uint32_t ticksPerNote = 96; // one quarter note: 0.5 s at the default tempo
    std::string track;
    PutVariableLength(track, 0);
    track += "\xC0\x00"; // program 0: piano
    for (int note = 0; note * 500 < ms; ++note) {
        const char key = static_cast<char>(60 + note % 12);
        PutVariableLength(track, 0);
        track += {'\x90', key, '\x64'};
        PutVariableLength(track, ticksPerNote);
        track += {'\x80', key, '\x00'};
    }
    return WriteBytes(path, MidiFile(track, ticksPerNote));
}

bool WriteMidiNote(const std::string& path, int key, int ms)
{
    constexpr std::uint32_t ticksPerSecond = 192; // two quarter notes a second at the default tempo
    std::string track;
    PutVariableLength(track, 0);
    track += "\xC0\x49"; // program 73: flute
    PutVariableLength(track, 0);
    track += {'\x90', static_cast<char>(key), '\x64'};
    PutVariableLength(track, static_cast<std::uint32_t>(ms) * ticksPerSecond / 1000);
    track += {'\x80', static_cast<char>(key), '\x00'};
    return WriteBytes(path, MidiFile(track, ticksPerSecond / 2));
}

} // namespace tunelode::sound_test
