#!/usr/bin/env bash
# A PulseAudio server of the tests' own, whose only device is a null sink:
# what is played to it can be recorded from its monitor, and nothing is heard.
# It lives in DIR (its runtime folder, home and socket) and touches nothing
# of the user's own sound set-up.
#   scripts/sound-server.sh start DIR   start it; clients then use
#                                       PULSE_SERVER=unix:DIR/native
#   scripts/sound-server.sh stop DIR    stop it and remove DIR
#   scripts/sound-server.sh run CMD...  run CMD with a server of its own
set -euo pipefail

start() {
  local dir=$1
  stop "$dir"
  rm -rf "$dir"
  mkdir -p "$dir/runtime" "$dir/home"
  chmod 700 "$dir/runtime"
  cat >"$dir/server.pa" <<PA
load-module module-native-protocol-unix socket=$dir/native auth-anonymous=1
load-module module-null-sink sink_name=tunelode_sink rate=48000 channels=2
set-default-sink tunelode_sink
set-default-source tunelode_sink.monitor
PA
  XDG_RUNTIME_DIR="$dir/runtime" HOME="$dir/home" \
    setsid pulseaudio -n -F "$dir/server.pa" --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --disable-shm=yes --log-target=file:"$dir/server.log" </dev/null >/dev/null 2>&1 &
  echo $! >"$dir/pid"
  for _ in $(seq 100); do
    PULSE_SERVER="unix:$dir/native" pactl info >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "sound server did not start; see $dir/server.log" >&2
  stop "$dir"
  return 1
}

stop() {
  local dir=$1
  [ -f "$dir/pid" ] || return 0
  local pid
  pid=$(cat "$dir/pid")
  rm -f "$dir/pid"
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null || true
}

case ${1:-} in
  start) start "$(realpath -m "$2")" ;;
  stop)
    stop "$(realpath -m "$2")"
    rm -rf "$(realpath -m "$2")"
    ;;
  run)
    shift
    dir=$(mktemp -d)
    trap 'stop "$dir"; rm -rf "$dir"' EXIT
    start "$dir"
    PULSE_SERVER="unix:$dir/native" "$@"
    ;;
  *)
    echo "usage: $0 start DIR | stop DIR | run CMD..." >&2
    exit 2
    ;;
esac
