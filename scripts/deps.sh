#!/usr/bin/env bash
# Installs the Debian packages Tunelode needs to build, run and test, when missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config python3 librsvg2-bin clang-format
  qt6-base-dev qt6-multimedia-dev libgl-dev libgstreamer1.0-dev
  libgtest-dev googletest
  xvfb xauth locales
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly
  gstreamer1.0-plugins-bad gstreamer1.0-libav gstreamer1.0-tools timgm6mb-soundfont
  pulseaudio pulseaudio-utils
  dpkg-dev file lintian desktop-file-utils appstream
)
if [ -f "$(dirname "$0")/deps-extra.txt" ]; then
  mapfile -t extra < <(grep -v '^#' "$(dirname "$0")/deps-extra.txt" | grep .)
  packages+=("${extra[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
