#!/usr/bin/env bash
# The program's command line: --help and --version answer with no display at
# all and exit 0; an unknown option or a file name is one line on standard
# error and exit 2, with a display or without, also when Qt's own options
# come with it.
set -u
program=$1
runtime=$(mktemp -d) && chmod 700 "$runtime"
trap 'rm -rf "$runtime" "$runtime.out" "$runtime.err"' EXIT
failed=0

# expect STATUS STDOUT STDERR DISPLAY-KIND ARGS...: outputs compared whole,
# or as a pattern when they start with '~'.
expect() {
  local status=$1 out=$2 err=$3 display=$4
  shift 4
  local -a environment=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime")
  [ "$display" = offscreen ] && environment+=(QT_QPA_PLATFORM=offscreen)
  "${environment[@]}" timeout 20 "$program" "$@" >"$runtime.out" 2>"$runtime.err"
  local got=$? gotOut gotErr
  gotOut=$(cat "$runtime.out") gotErr=$(cat "$runtime.err")
  matches() { if [ "${2:0:1}" = "~" ]; then [[ $1 == ${2:1} ]]; else [ "$1" = "$2" ]; fi; }
  if [ "$got" != "$status" ] || ! matches "$gotOut" "$out" || ! matches "$gotErr" "$err"; then
    printf 'FAIL: %s %s\n  status %s (want %s)\n  stdout: %s\n  stderr: %s\n' "$display" "$*" "$got" "$status" "$gotOut" "$gotErr"
    failed=1
  fi
}

help='~Usage: *tunelode \[options\]
Finds the media files on one drive and lets you tidy them up.*-h, --help*-v, --version*'
expect 0 "tunelode 1.0" "" none --version
expect 0 "tunelode 1.0" "" none -v
expect 0 "$help" "" none --help
expect 0 "$help" "" none -h
expect 0 "tunelode 1.0" "" none -reverse --version # Qt's -reverse is not -r -e -v ...
expect 2 "" "tunelode: Unknown option 'bogus'." offscreen --bogus
expect 2 "" "tunelode: Unknown option 'bogus'." offscreen -platform offscreen --bogus
expect 2 "" "tunelode: Unknown options: x, bogus." offscreen -x --bogus
expect 2 "" "tunelode: Unknown option 'bogus'." none --bogus
expect 2 "" "tunelode: Files on the command line are not supported: song.mp3." offscreen song.mp3
expect 2 "" "tunelode: Files on the command line are not supported: song.mp3." none -style fusion song.mp3
expect 1 "" "Tunelode needs a desktop session (no display found)." none
expect 1 "" "Tunelode needs a desktop session (no display found)." none -reverse
exit $failed
