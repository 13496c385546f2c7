#!/bin/sh
# Maps four fixture folders under DRIVES as drives into the Wine prefix
# (dosdevices): T: for the program's flows, U: for the services, V: with
# folder links, which Wine shows as reparse points, and two names that are
# not UTF-8 (V:\odd), and W: with the
# file-system contract's tree, made afresh by MAKE_TREE on each run. Then
# starts the one Wine session that every test program shares.
# Usage: map_fixture_drives.sh DRIVES MAKE_TREE
drives=$1
prefix=${WINEPREFIX:-$HOME/.wine}
mkdir -p "$drives/t" "$drives/u" "$drives/v/real" "$prefix/dosdevices" || exit 1
touch "$drives/v/real/song.mp3" && ln -sfn real "$drives/v/link" && ln -sfn . "$drives/v/loop" || exit 1
# Two Unix names that are not UTF-8, which Wine may show under one Windows name.
mkdir -p "$drives/v/odd" && touch "$drives/v/odd/$(printf 'a\377.mp3')" "$drives/v/odd/$(printf 'a\376.mp3')" || exit 1
sh "$2" "$drives/w" || exit 1
changed=
for d in t u v w; do
  if [ "$(readlink "$prefix/dosdevices/$d:")" != "$drives/$d" ]; then
    ln -sfn "$drives/$d" "$prefix/dosdevices/$d:" && changed=1
  fi
done
# A running Wine session keeps the drive list it started with.
if [ -n "$changed" ]; then wineserver -k; wineserver -w; fi
# One lasting session for all tests, its desktop processes started here with
# no hold on the output pipes of the tests.
wineserver -p </dev/null >/dev/null 2>&1
wine cmd /c exit </dev/null >/dev/null 2>&1
true
