#!/bin/sh
# Makes the file-system and file-actions contracts' fixture tree in folder $1
# (emptied first): the same entries for every realisation, made from the
# POSIX side so that links, pipes and sparse files are real ones under Wine
# too. Acts holds what the file-actions contract acts on.
set -e
root=$1
rm -rf "$root"
mkdir -p "$root/Music/Rock" "$root/.cache" "$root/d$(printf '\351')mo" "$root/folder.mp3"
printf abc >"$root/song.mp3"
printf 1234567 >"$root/Music/Rock/deep.mp3"
printf x >"$root/.hidden.mp3"
printf 12345 >"$root/.cache/cached.mp3"
printf xy >"$root/d$(printf '\351')mo/caf$(printf '\351').mp3"
truncate -s 5G "$root/Music/big.wav"
printf ro >"$root/locked.mp3"
chmod 0444 "$root/locked.mp3"
ln -s Music "$root/linked"

acts=$root/Acts
mkdir -p "$acts/Other" "$acts/Real" "$acts/folder.mp3"
for name in doomed replaced renamed unnumbered emptied; do printf listed >"$acts/$name.mp3"; done
printf same >"$acts/Other/doomed.mp3"
printf ro >"$acts/locked.mp3"
chmod 0444 "$acts/locked.mp3"
printf kept >"$acts/target.mp3"
ln -s target.mp3 "$acts/link.mp3"
mkfifo "$acts/pipe.mp3"
printf kept >"$acts/Real/song.mp3"
ln -s Real "$acts/Swapped"
