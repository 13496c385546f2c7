#!/bin/sh
# Makes the files the Windows player plays in its sound tests, in DIR: a 440 Hz
# tone as WAV, MP3 and WMA (encoded by GStreamer on the host), and a FIFO.
set -eu
dir=$1
mkdir -p "$dir"
tone() { # FILE ENCODER...: four seconds of 440 Hz
  file=$1
  shift
  gst-launch-1.0 -q audiotestsrc num-buffers=173 ! audioconvert ! "$@" ! filesink location="$dir/$file"
}
tone tone.wav audio/x-raw,format=S16LE,channels=1 ! wavenc
tone tone.mp3 lamemp3enc
tone tone.wma avenc_wmav2 ! asfmux
rm -f "$dir/fifo.wav"
mkfifo "$dir/fifo.wav"
