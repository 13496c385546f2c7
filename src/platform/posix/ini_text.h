#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tunelode::posix {

// The text of a settings file in the INI form that QSettings reads and
// writes: `[Section]` lines, then `key=value` lines. Values may be quoted
// and use backslash escapes; a `;` outside quotes starts a comment.

// The value stored under the key in that section, or nothing.
std::optional<std::string> IniValue(std::string_view text, std::string_view section, std::string_view key);

// The text with the key's value replaced, or added at the end of its section
// (the section added at the end when missing). Every other line is kept.
std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value);

} // namespace tunelode::posix
