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
    // Appends the key of `utf8` to `key`: for making many keys into one buffer.
    virtual void appendSortKey(std::string& key, std::string_view utf8) const { key += sortKey(utf8); }
    // True when the key of two UTF-8 texts one after the other is their keys
    // one after the other: texts joined from shared parts (folder paths) can
    // then be compared part by part.
    virtual bool keysConcatenate() const { return false; }
};

} // namespace tunelode::platform
