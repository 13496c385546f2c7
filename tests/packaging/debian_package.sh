#!/usr/bin/env bash
# Makes the Debian package from this build and checks it: its files, its
# control fields, the packaged program's --version run from the unpacked tree,
# the desktop entry and AppStream metadata validators, the hardening flags,
# one maintainer address everywhere, and lintian.
set -euo pipefail
cpack=$1 build=$2
source=$(cd "$(dirname "$0")/../.." && pwd)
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

# Debian's hardening flags are in the packaged program.
program=$tree/usr/bin/tunelode
if command -v hardening-check >/dev/null; then
  hardening-check --quiet "$program" || fail "hardening-check"
else
  dynamic=$(readelf -dW "$program") segments=$(readelf -lW "$program") symbols=$(readelf --dyn-syms -W "$program")
  grep -Eq 'BIND_NOW|FLAGS_1.* NOW' <<<"$dynamic" || fail "not linked with bind now"
  grep -q GNU_RELRO <<<"$segments" || fail "not linked with relro"
  grep -q ' __stack_chk_fail' <<<"$symbols" || fail "no stack protector"
  grep -q '_chk@' <<<"$symbols" || fail "no fortified functions"
fi

# The metadata's homepage and contact are the package's, and its address the About box's.
metainfo=$tree/usr/share/metainfo/$id.metainfo.xml
[[ $(field Homepage) == https://* ]] || fail "Homepage: $(field Homepage)"
grep -q "<url type=\"homepage\">$(field Homepage)</url>" "$metainfo" || fail "metainfo homepage differs from the package's"
grep -q '<project_license>' "$metainfo" || fail "metainfo has no project license"
grep -q '<screenshot type="default">' "$metainfo" || fail "metainfo has no screenshot"
address=$(field Maintainer | sed -n 's/.*<\(.*\)>.*/\1/p')
grep -q "\"$address\"" "$source/src/actions/about_layout.cpp" || fail "the About box does not give $address"
grep -q "$address" "$source/README.md" || fail "the README does not give $address"

desktop-file-validate "$tree/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$tree/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
lintian --fail-on error "$deb" 2>/dev/null || fail "lintian reports an error"
! lintian -I "$deb" 2>/dev/null | grep 'hardening-no-' || fail "lintian finds hardening missing"
exit $failed
