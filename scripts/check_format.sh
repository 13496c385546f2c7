#!/usr/bin/env bash
# Fails when a tracked C++ source differs from the repository's .clang-format.
# Fix with: git ls-files '*.h' '*.cpp' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files '*.h' '*.cpp')
[ ${#sources[@]} -gt 0 ] || { echo "no tracked C++ sources found" >&2; exit 1; }
clang-format --dry-run --Werror "${sources[@]}"
echo "${#sources[@]} sources match .clang-format"
