#pragma once

#include <cstddef>
#include <string_view>

namespace tunelode::list {

// A file's name as shown and, only when it differs, as on disk, read from
// bytes kept elsewhere (RowStore): each length in as few bytes as it needs,
// then the bytes. Copying a name copies a pointer.
class RowName {
public:
    RowName() = default;

    // The bytes that writing `text` and `nativeName` takes.
    static std::size_t bytesFor(std::string_view text, std::string_view nativeName);
    // Writes them at `at`, which must hold bytesFor() bytes and outlive the name.
    static RowName write(char* at, std::string_view text, std::string_view nativeName);

    std::string_view text() const;
    // The name on disk: the text itself unless the two differ.
    std::string_view nativeName() const;
    // Asks the processor to fetch the name ahead of its use.
    void prefetch() const { __builtin_prefetch(bytes_); }

private:
    explicit RowName(const char* bytes) : bytes_(bytes) {}

    const char* bytes_ = nullptr;
};

} // namespace tunelode::list
