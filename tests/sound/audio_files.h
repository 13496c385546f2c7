#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tunelode::sound_test {

// Small audio files written at test time, by this code alone. Paths are
// native byte strings, so a name may hold any bytes but the separator and
// NUL. Each writer returns false when the file could not be made.

// A 440 Hz tone, 16-bit mono PCM at 8 kHz, `ms` long (whole milliseconds).
bool WriteWav(const std::string& path, int ms);
// The same at another frequency.
bool WriteWavTone(const std::string& path, int ms, double frequency);
// Tones one after the other: each a length in milliseconds and a frequency.
bool WriteWavTones(const std::string& path, const std::vector<std::pair<int, double>>& tones);

// Silent MPEG-1 Layer III frames (32 kHz, 32 kbit/s, mono, 36 ms each), as
// many as fill `ms`: the frames are valid, their audio is all zero.
bool WriteMp3(const std::string& path, int ms);

// A Standard MIDI File of half-second piano notes, `ms` rounded up to notes.
bool WriteMidi(const std::string& path, int ms);

// A Standard MIDI File of one flute note held for `ms`: a nearly pure tone
// at the note's pitch. Key 72 is the C above middle C, 523.25 Hz.
bool WriteMidiNote(const std::string& path, int key, int ms);
inline constexpr double kKey72Frequency = 523.25;

// A file of the given bytes.
bool WriteBytes(const std::string& path, const std::string& bytes);

} // namespace tunelode::sound_test
