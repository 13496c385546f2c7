#pragma once

#include <string>

namespace tunelode::media_test {

// Small audio files written at test time. Paths are native byte strings, so a
// name may hold any bytes but '/' and NUL. Each writer returns false when the
// file could not be made.

// A 440 Hz tone, 16-bit mono PCM at 8 kHz, `ms` long (whole milliseconds).
bool writeWav(const std::string& path, int ms);

// Silent MPEG-1 Layer III frames (32 kHz, 32 kbit/s, mono, 36 ms each), as
// many as fill `ms`: the frames are valid, their audio is all zero.
bool writeMp3(const std::string& path, int ms);

// A Standard MIDI File of half-second piano notes, `ms` rounded up to notes.
bool writeMidi(const std::string& path, int ms);

// A WMA 2 file of a tone, encoded by gst-launch-1.0 (package
// gstreamer1.0-tools); false when that tool or its encoder is missing.
bool writeWma(const std::string& path, int ms);

// A file of the given bytes.
bool writeBytes(const std::string& path, const std::string& bytes);

} // namespace tunelode::media_test
