#pragma once

#include <string>
#include <string_view>

namespace tunelode::win32 {

// A drive path ("C:\Music\a.mp3") as the file functions take it without the
// MAX_PATH limit and without rewriting names that end in a dot or a space.
std::wstring ExtendedPath(std::string_view utf8DrivePath);

} // namespace tunelode::win32
