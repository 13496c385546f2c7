#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tunelode::text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point that starts at `pos` and moves `pos` past it. A byte
// that does not start a well-formed UTF-8 sequence (stray continuation,
// overlong form, surrogate, beyond U+10FFFF, cut short) decodes as U+FFFD
// and moves `pos` by that one byte. `pos` must be below text.size().
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t codePoint);

// A native name as the user sees it: itself when it is valid UTF-8, else with
// U+FFFD in place of each byte that is not part of a valid sequence.
std::string DisplayText(std::string_view native);

} // namespace tunelode::text
