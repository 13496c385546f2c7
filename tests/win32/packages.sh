#!/usr/bin/env bash
# Makes the Windows zip and installer from this build (cpack) and checks the
# zip: tunelode.exe, which needs no DLL but the system's own, and README.txt.
set -euo pipefail
cpack=$1 build=$2 objdump=$3
cd "$build"
"$cpack" >/dev/null
name=tunelode-1.0-win32
[ -f packages/$name.exe ] || { echo "FAIL: no installer"; exit 1; }
listing=$(cmake -E tar tf packages/$name.zip | sort)
[ "$listing" = "$(printf '%s\n' $name/README.txt $name/tunelode.exe)" ] || { echo "FAIL: zip holds $listing"; exit 1; }
libraries=$("$objdump" -p src/tunelode.exe | sed -n 's/^\tDLL Name: //p' | tr A-Z a-z)
for library in $libraries; do
  case $library in
    kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | comdlg32.dll | winmm.dll | shell32.dll | advapi32.dll | msvcrt.dll) ;;
    *) echo "FAIL: tunelode.exe needs $library"; exit 1 ;;
  esac
done

# What an earlier, failed run of the installer test may have left installed.
prefix=${WINEPREFIX:-$HOME/.wine}
rm -rf "$prefix/drive_c/Program Files/Tunelode" "$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tunelode"
wine reg delete 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tunelode' /f >/dev/null 2>&1 || true
rm -rf "$prefix"/drive_c/users/*/AppData/Local/Programs/Tunelode "$prefix"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Tunelode
wine reg delete 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tunelode' /f >/dev/null 2>&1 || true
