#!/usr/bin/env bash
# Installs the Debian packages Tunelode needs to build, run and test, when missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config python3 librsvg2-bin clang-format universal-ctags
  qt6-base-dev qt6-multimedia-dev libgl-dev libgstreamer1.0-dev libxcb1-dev
  libgtest-dev googletest
  xvfb xauth locales
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly
  gstreamer1.0-plugins-bad gstreamer1.0-libav gstreamer1.0-tools timgm6mb-soundfont
  pulseaudio pulseaudio-utils
  fonts-liberation2
  dpkg-dev file lintian desktop-file-utils appstream
)
"$(dirname "$0")/install-missing.sh" "${packages[@]}"
