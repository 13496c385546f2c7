#!/bin/sh
# Makes the file-system contract's fixture tree in folder $1 (emptied first):
# the same entries for every realisation, made from the POSIX side so that
# links and sparse files are real ones under Wine too.
set -e
root=$1
rm -rf "$root"
mkdir -p "$root/Music/Rock" "$root/.cache" "$root/Real" "$root/d$(printf '\351')mo" "$root/folder.mp3"
printf abc >"$root/song.mp3"
printf 1234567 >"$root/Music/Rock/deep.mp3"
printf x >"$root/.hidden.mp3"
printf 12345 >"$root/.cache/cached.mp3"
printf xy >"$root/d$(printf '\351')mo/caf$(printf '\351').mp3"
truncate -s 5G "$root/Music/big.wav"
printf ro >"$root/locked.mp3"
chmod 0444 "$root/locked.mp3"
printf gone >"$root/doomed.mp3"
printf kept >"$root/Real/target.mp3"
ln -s Music "$root/linked"
ln -s Real "$root/Swapped"
