#!/usr/bin/env bash
# Makes the Debian package from this build and checks it: its files, its
# control fields, the packaged program's --version run from the unpacked tree,
# the desktop entry and AppStream metadata validators, and lintian.
set -euo pipefail
cpack=$1 build=$2
cd "$build"
"$cpack" -G DEB >/dev/null
deb=packages/tunelode_1.0_amd64.deb
failed=0
fail() { echo "FAIL: $*"; failed=1; }

id=org.tunelode.Tunelode
contents=$(dpkg-deb -c "$deb" | awk '{ print $1, $6 }')
for file in usr/bin/tunelode usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
  usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/$id.png \
  usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/man/man1/tunelode.1.gz \
  usr/share/doc/tunelode/copyright usr/share/doc/tunelode/changelog.gz; do
  grep -q "^-.* \./$file$" <<<"$contents" || fail "$file not in the package"
done
grep -q '^-rwxr-xr-x \./usr/bin/tunelode$' <<<"$contents" || fail "usr/bin/tunelode not executable"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tunelode ] || fail "Package: $(field Package)"
[ "$(field Version)" = 1.0 ] || fail "Version: $(field Version)"
[ "$(field Section)" = sound ] || fail "Section: $(field Section)"
[[ $(field Description) == "find the media files on one drive"* ]] || fail "Description: $(field Description)"
for library in libqt6widgets6 libqt6multimedia6 libc6; do
  [[ $(field Depends) == *"$library ("* ]] || fail "Depends lacks $library: $(field Depends)"
done
for plugins in base good ugly bad; do
  [[ $(field Recommends) == *gstreamer1.0-plugins-$plugins* ]] || fail "Recommends lacks $plugins"
done
[[ $(field Recommends) == *gstreamer1.0-libav*soundfont* ]] || fail "Recommends: $(field Recommends)"

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tree/usr/bin/tunelode" --version) ||
  fail "packaged program's --version failed"
[ "$version" = "tunelode 1.0" ] || fail "packaged program's --version: $version"

desktop-file-validate "$tree/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$tree/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
lintian --fail-on error "$deb" 2>/dev/null || fail "lintian reports an error"
exit $failed
