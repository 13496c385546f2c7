#!/usr/bin/env bash
# Cross-compiles the 32-bit Windows program and its tests with MinGW-w64 and
# runs them under Wine on a virtual X display. Installs what is missing first.
# Usage: scripts/win32-test.sh [BUILD_DIR]   (default: build-win32)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${1:-build-win32}")

# Wine plays MP3 and WMA through the 32-bit GStreamer plugins; the sound tests
# encode their files with the host's and play to a PulseAudio server.
scripts/install-missing.sh cmake g++-mingw-w64-i686-posix wine wine32:i386 fonts-wine xvfb xauth \
  librsvg2-bin icoutils nsis \
  gstreamer1.0-plugins-base:i386 gstreamer1.0-plugins-good:i386 gstreamer1.0-plugins-ugly:i386 \
  gstreamer1.0-libav:i386 libpulse0:i386 \
  gstreamer1.0-tools gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-libav \
  pulseaudio pulseaudio-utils

# A Wine prefix of our own, beside the build.
mkdir -p "$build"
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win32

# Everything that starts Wine runs on one display, with one wineserver.
if [ -z "${TUNELODE_ON_DISPLAY:-}" ]; then
  export TUNELODE_ON_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1280x800x24" bash "$PWD/scripts/win32-test.sh" "$build"
fi

wineboot -i >/dev/null 2>&1 || true
wineserver -w # the prefix is complete and its session has ended

# Wine's own fonts (MS Sans Serif, Tahoma, Marlett for the caption buttons),
# where this Wine build looks for them: the prefix's font folder.
cp -n /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/sserife*.fon "$WINEPREFIX/drive_c/windows/Fonts/" || true

# The fixture drives exist before the test session starts, since a running
# session keeps the drive list it started with; the same script, as the tests'
# setup, maps them again (and restarts the session only when they changed).
sh tests/win32/map_fixture_drives.sh "$build/tests/win32/drives" tests/contract/make_tree.sh
# Without a window manager, Wine's own window management keeps maximising
# and message boxes working.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null

cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-mingw.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUNELODE_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
status=0
ctest --test-dir "$build" --output-on-failure --timeout 300 || status=$?
wineserver -k || true
exit $status
