#pragma once

#include "platform/collator.h"

#include <locale.h>

namespace tunelode::posix {

// Case-insensitive sort keys in a locale's collation (LC_COLLATE): each code
// point is case folded, then the text goes through wcsxfrm. In the C locale
// that is code point order; a locale that is not installed falls back to it.
class PosixCollator : public platform::Collator {
public:
    // "" is the user's locale from the environment (LC_ALL, LC_COLLATE, LANG).
    explicit PosixCollator(const char* localeName = "");
    ~PosixCollator() override;
    PosixCollator(const PosixCollator&) = delete;
    PosixCollator& operator=(const PosixCollator&) = delete;

    std::string sortKey(std::string_view utf8) const override;

private:
    locale_t locale_;
};

} // namespace tunelode::posix
