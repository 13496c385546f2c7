#pragma once

#include <memory>
#include <string_view>

namespace tunelode::list {

// A file's name as shown and, only when it differs, as on disk, in one
// allocation: each length in as few bytes as it needs, then the bytes.
class RowName {
public:
    RowName() = default;
    RowName(std::string_view text, std::string_view nativeName);

    std::string_view text() const;
    // The name on disk: the text itself unless the two differ.
    std::string_view nativeName() const;
    // Asks the processor to fetch the name ahead of its use.
    void prefetch() const { __builtin_prefetch(bytes_.get()); }

private:
    std::unique_ptr<char[]> bytes_;
};

} // namespace tunelode::list
