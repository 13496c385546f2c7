#pragma once

#include "tests/sound/audio_files.h"

#include <string>

namespace tunelode::media_test {

// The audio files the media tests play: those written by the tests' own
// code, and compressed ones encoded by a GStreamer tool.
using namespace sound_test;

// A WMA 2 file of a 440 Hz tone, encoded by gst-launch-1.0 (package
// gstreamer1.0-tools); false when that tool or its encoder is missing.
bool WriteWma(const std::string& path, int ms);

// An MP3 file of a 440 Hz tone, encoded the same way (the encoder is in
// gstreamer1.0-plugins-good).
bool WriteMp3Tone(const std::string& path, int ms);

} // namespace tunelode::media_test
