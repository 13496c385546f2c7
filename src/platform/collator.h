#pragma once

#include <string>
#include <string_view>

namespace tunelode::platform {

// The user's collation, ignoring letter case: two texts order as their sort
// keys compare byte by byte. sortKey() may be called by several threads at once.
class Collator {
public:
    virtual ~Collator() = default;
    virtual std::string sortKey(std::string_view utf8) const = 0;
};

} // namespace tunelode::platform
