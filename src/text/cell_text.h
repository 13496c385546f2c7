#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tunelode::text {

// A stored text as a list cell shows it, so that a name cannot hide or
// disguise itself. The stored text stays as it is for sorting, comparing
// and acting on the row; only what is drawn changes:
// - control characters show as visible symbols: U+0000..U+001F as the
//   Control Pictures U+2400..U+241F (a newline as U+240A), DEL as U+2421,
//   and U+0080..U+009F as "<U+0085>";
// - the characters that set or override text direction (U+202A..U+202E,
//   U+2066..U+2069) show as "<U+202E>", so an override cannot reverse the
//   name's end;
// - a text holding right-to-left letters is a first-strong isolate
//   (U+2068 .. U+2069): its own direction never reorders what is around it.
//   Text without them is left-to-right already and is shown unchanged;
// - a text of more than kMostShownCharacters characters shows its first
//   kMostShownCharacters - 1 and then "…". No screen shows more of one
//   line, and a toolkit lays out the whole text whenever it draws the cell:
//   the folder of a file thousands of folders deep would hold the window
//   for most of a second.
inline constexpr std::size_t kMostShownCharacters = 4096;
std::string CellText(std::string_view stored);

} // namespace tunelode::text
