#pragma once

#include <cstdint>
#include <string>

namespace tunelode::win32::test {

// The fixture drives the test setup maps into the Wine prefix (dosdevices):
// T: for the program's own flows, U: for the realisation's services, and
// V:, made by the setup and never changed: "real" (a folder holding
// song.mp3), "link" (a link to it) and "loop" (a link to V: itself).
inline constexpr wchar_t kProgramDrive[] = L"T:\\";
inline constexpr wchar_t kServicesDrive[] = L"U:\\";

// Empties a folder (a drive root too), leaving the folder itself.
void EmptyFolder(const std::wstring& folder);
// Creates a folder and the folders above it.
void MakeFolders(const std::wstring& folder);
// Creates a file of that length (sparse where the file system allows).
void MakeFile(const std::wstring& path, std::uint64_t length);
bool Exists(const std::wstring& path);
void SetAttributes(const std::wstring& path, std::uint32_t attributes);

} // namespace tunelode::win32::test
