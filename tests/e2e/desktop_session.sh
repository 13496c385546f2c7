#!/usr/bin/env bash
# The real program on a real X server (Xvfb), with openbox as window manager
# and without one, driven by real key presses (xdotool): the session ending by
# signal, Play with no sound device, the restored main window's
# place, the window class against the desktop entry, a quiet terminal, and
# the main window maximised with no window manager. The drive is a folder
# bind-mounted in a private mount namespace, so it is a drive of its own and
# a scan lists only its files. Needs root for that; skips (77) otherwise.
set -uo pipefail
program=$(realpath "$1") entry=$(realpath "$2")
for tool in Xvfb openbox xdotool xwininfo xprop unshare; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done
[ "$(id -u)" = 0 ] || { echo "SKIP: needs root for a private mount"; exit 77; }
if [ -z "${TUNELODE_IN_NAMESPACE:-}" ]; then
  TUNELODE_IN_NAMESPACE=1 exec unshare -m --propagation private bash "$0" "$@"
fi

work=$(mktemp -d /var/tmp/tunelode-session.XXXXXX)
drive=/mnt/tunelode-session-$$
mkdir -p "$work/tree/Music" "$work/config" "$work/runtime" "$drive"
chmod 700 "$work/runtime"
truncate -s 100000 "$work/tree/Music/a.mp3" "$work/tree/b.mp3"
mount --bind "$work/tree" "$drive"
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export PULSE_SERVER=unix:$work/no-sound-server
settings=$XDG_CONFIG_HOME/Tunelode/Tunelode.conf

failed=0
fail() { echo "FAIL: $*"; failed=1; }
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  umount "$drive" 2>/dev/null; rmdir "$drive" 2>/dev/null; rm -rf "$work"
}
trap cleanup EXIT

# A display of its own; with "wm", openbox on it, ready when it has claimed the screen.
start_display() {
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  local number
  read -r -t 20 number <&"$fd" || { echo "no X server"; exit 1; }
  export DISPLAY=:$number
  if [ "$1" = wm ]; then
    openbox >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 300); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
      sleep 0.1
    done
    echo "openbox did not start"; exit 1
  fi
}
stop_display() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done; pids=(); }

# Waits (at most 60 s) until a command prints something, and prints it.
eventually() {
  local deadline=$((SECONDS + 60)) out
  while ((SECONDS < deadline)); do
    out=$("$@")
    [ -n "$out" ] && { echo "$out"; return; }
    sleep 0.1
  done
}
# Waits (at most 60 s) until a command prints nothing.
no_more() {
  local deadline=$((SECONDS + 60))
  while ((SECONDS < deadline)); do
    [ -z "$("$@")" ] && return
    sleep 0.1
  done
  return 1
}
# The id of a visible window whose title matches. A search fails now and then
# when a window goes while it runs: it is asked again.
titled() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
window() { eventually titled "$1"; }
# The id of the program's open menu: its window that the window manager leaves
# alone (override-redirect), as it does every popup.
open_menu() {
  local id
  for id in $(xdotool search --onlyvisible --classname '^tunelode$' 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && { echo "$id"; return; }
  done
}

store() { mkdir -p "$(dirname "$settings")"; printf '[Settings]\nNewPattern=%s\n' "$1" >"$settings"; }
stored() { sed -n 's/^NewPattern=//p' "$settings"; }

# Starts the program on the drive; its stderr goes to $work/stderr.
start_program() {
  (cd "$drive" && exec "$program" 2>"$work/stderr") &
  app=$!
  dialog=$(window '^Scan harddrive for MP3 files$')
  [ -n "$dialog" ] || fail "$1: no scan dialog"
}
scan() { # Scan! by the Enter key, once the dialog has the keyboard
  xdotool windowfocus --sync "$dialog" key Return # focus: there may be no window manager
  main=$(window '^Tunelode v1.0.*2 files found')
  [ -n "$main" ] || fail "$1: no main window with the two files"
}
ended() { wait "$app"; status=$?; } # sets $status

start_display wm

# 1. The session ends by signal: SIGTERM in the scan dialog, SIGHUP with the
# main window shown; each ends with status 0 and "0" stored, as closing does.
for case in TERM:dialog HUP:main; do
  signal=${case%%:*} where=${case#*:}
  store 1
  start_program "$signal"
  [ "$where" = main ] && scan "$signal"
  kill -s "$signal" "$app"
  ended
  [ "$status" = 0 ] || fail "SIG$signal in the $where: exit status $status"
  [ "$(stored)" = 0 ] || fail "SIG$signal in the $where: stored $(stored)"
done

# 2. Play with no sound device at all (no sound server here): the player opens
# and an error box says so, once; a second Play opens no box (About, chosen
# next, opens: a box would have taken the keys).
store 0
start_program play
scan play
# Once the menu is shown, the program gives it the keys.
menu_item() { # $1: keys that choose the item in the menu a right press on the first row opens
  no_more open_menu || fail "the last menu stays open"
  xdotool windowactivate --sync "$main" mousemove --window "$main" 40 24 click 3
  [ -n "$(eventually open_menu)" ] || fail "a right press on a row opened no menu"
  xdotool key $1
}
menu_item "Down Down Return"
[ -n "$(window '^Play Mp3 file\[')" ] || fail "Play opened no player window"
if [ -n "$(window '^Error!$')" ]; then xdotool key Return; else fail "no box saying there is no sound device"; fi
menu_item "Down Down Return"
menu_item "Up Up Return"
if [ -n "$(window '^About Tunelode\.\.\.$')" ]; then xdotool key Return; else fail "a second Play said it again"; fi

# 3. The window belongs to its menu entry: its class is the entry's StartupWMClass.
class=$(xprop -id "$main" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"/\1/p')
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wanted" ] && [ "$class" = "$wanted" ] || fail "window class '$class', entry's StartupWMClass '$wanted'"

# 4. Restored from maximised (a double click on the title bar), the main
# window is centred by its frame.
xdotool mousemove 640 8 click --repeat 2 --delay 100 1
# The window manager moves it after the resize: measured once restored and
# the same over three reads in a row (ten seconds at most).
frame() { # x y width height, then the frame's left right top bottom
  echo "$(xwininfo -id "$main" | sed -n 's/ *\(Absolute upper-left [XY]\|Width\|Height\): *//p' | tr '\n' ' ')" \
    "$(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
}
previous= same=0
for _ in $(seq 100); do
  now=$(frame)
  read -r x y width height left right top bottom <<<"$now"
  if [ "$now" = "$previous" ] && [ "$width" -lt 1000 ]; then same=$((same + 1)); else same=0; fi
  ((same >= 2)) && break
  previous=$now
  sleep 0.1
done
((same >= 2)) || fail "the restored window did not come to rest: $now"
frame_x=$(( x - left )) frame_y=$(( y - top ))
want_x=$(( (1280 - (width + left + right)) / 2 )) want_y=$(( (800 - (height + top + bottom)) / 2 ))
if (( ${frame_x#-} - want_x > 1 || want_x - frame_x > 1 || frame_y - want_y > 1 || want_y - frame_y > 1 )); then
  fail "restored frame at $frame_x,$frame_y (${width}x$height inner), centred is $want_x,$want_y"
fi

# 5. A quiet terminal: no sound server and no device, a file played, and
# nothing written on stderr.
xdotool key Escape
kill -s TERM "$app"; ended
[ -s "$work/stderr" ] && fail "stderr: $(cat "$work/stderr")"

stop_display

# 6. No window manager: the main window covers the screen.
start_display nowm
store 0
start_program nowm
scan nowm
geometry=$(xwininfo -id "$main" | sed -n 's/ *\(Width\|Height\): //p' | tr '\n' x)
[ "$geometry" = 1280x800x ] || fail "without a window manager the main window is ${geometry%x}"
kill -s TERM "$app"; ended
exit $failed
