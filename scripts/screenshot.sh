#!/usr/bin/env bash
# Makes docs/screenshot.png: Tunelode under Xvfb with a window manager,
# scanning a small demo drive. The demo is a file system image mounted in a
# private mount namespace, so it shows as a drive of its own and the scan
# lists only its files. Needs root and a loop device.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -x "$build/src/tunelode" ] || { echo "build $build/src/tunelode first" >&2; exit 1; }
scripts/install-missing.sh xdotool openbox imagemagick

demo=$(mktemp -d /var/tmp/tunelode-demo.XXXXXX)
trap 'rm -rf "$demo"' EXIT
mkdir -p "$demo/Music/Jazz" "$demo/Music/Rock" "$demo/Voice"
truncate -s 4729078 "$demo/Music/Jazz/Blue in Green.mp3"
truncate -s 4000000 "$demo/Music/Rock/Highway Song.mp3"
truncate -s 900000 "$demo/Voice/Memo 1.wav"
mkfs.ext4 -q -d "$demo" "$demo.img" 32M
trap 'rm -rf "$demo" "$demo.img"' EXIT

unshare -m --propagation private bash -s "$demo.img" "$PWD/$build/src/tunelode" "$PWD/docs/screenshot.png" <<'INNER'
set -euo pipefail
image=$1 program=$2 out=$3
mkdir -p /mnt/tunelode-demo
mount -o loop "$image" /mnt/tunelode-demo
export DISPLAY=:97 XDG_CONFIG_HOME=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null' EXIT # the X server, openbox and the program
# Waits (at most 60 s) until a command succeeds.
until_done() {
  for _ in $(seq 600); do "$@" >/dev/null 2>&1 && return; sleep 0.1; done
  echo "gave up waiting: $*" >&2; exit 1
}
shown() { xdotool search --onlyvisible --name "$1"; }
Xvfb :97 -screen 0 1024x640x24 >/dev/null 2>&1 &
until_done xprop -root
openbox >/dev/null 2>&1 &
until_done sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"
cd /mnt/tunelode-demo
"$program" &
until_done shown '^Scan harddrive for MP3 files$'
dialog=$(shown '^Scan harddrive for MP3 files$' | head -1)
xdotool windowactivate --sync "$dialog" key Return # Scan! on the dialog, which opens on this drive
until_done shown ' files found'
mkdir -p "$(dirname "$out")"
import -window root "$out"
INNER
echo "wrote docs/screenshot.png"
