#pragma once

#include "platform/collator.h"

#include <locale.h>

namespace tunelode::posix {

// Case-insensitive sort keys in a locale's collation (LC_COLLATE): each code
// point is case folded, then the text goes through wcsxfrm. In the C locale
// that is code point order; a locale that is not installed falls back to it.
// A locale whose collation is code point order (C, C.UTF-8) has its keys made
// without wcsxfrm, which would copy the text unchanged.
class PosixCollator : public platform::Collator {
public:
    // "" is the user's locale from the environment (LC_ALL, LC_COLLATE, LANG).
    explicit PosixCollator(const char* localeName = "");
    ~PosixCollator() override;
    PosixCollator(const PosixCollator&) = delete;
    PosixCollator& operator=(const PosixCollator&) = delete;

    std::string sortKey(std::string_view utf8) const override;
    void appendSortKey(std::string& key, std::string_view utf8) const override;
    bool keysConcatenate() const override { return codePointOrder_; }

    // The key through wcsxfrm, whatever the locale: sortKey() gives the same bytes.
    std::string transformedKey(std::string_view utf8) const;

private:
    locale_t locale_;
    bool codePointOrder_ = false;
};

} // namespace tunelode::posix
