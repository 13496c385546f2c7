#pragma once

#include <string>
#include <string_view>

namespace tunelode::win32 {

// The Windows API speaks UTF-16; the rest of the program speaks UTF-8.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

} // namespace tunelode::win32
