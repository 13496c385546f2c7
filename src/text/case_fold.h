#pragma once

namespace tunelode::text {

// Folds letter case one code point at a time, so that "É" and "é", "Σ" and
// "ς" compare equal. Code points without a case, and those whose case
// mapping takes more than one code point, come back unchanged.
char32_t FoldCase(char32_t codePoint);

} // namespace tunelode::text
