#pragma once

#include "platform/collator.h"

namespace tunelode::win32 {

// The user's collation as LCMapStringEx sort keys, ignoring case.
class Win32Collator : public platform::Collator {
public:
    std::string sortKey(std::string_view utf8) const override;
};

} // namespace tunelode::win32
