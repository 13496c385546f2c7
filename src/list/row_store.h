#pragma once

#include "list/row.h"
#include "platform/folder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace tunelode::list {

// Where a list's rows live, each at a place numbered in the order added,
// with everything they point to: their names' bytes, the size texts (each
// once: sizes repeat) and their folders. Rows and names sit in large blocks
// that never move, so a million rows cost no allocation each, and grow
// without ever being held twice while an array is copied to a larger one.
//
// One thread changes the store. Meanwhile others may read the rows that
// were there when they took blocks(), unless those are blanked or cleared.
class RowStore {
public:
    // The rows of the store as it was when taken, by place.
    class Blocks {
    public:
        const Row& operator[](std::uint32_t place) const
        {
            return blocks_[place / kBlockRows][place % kBlockRows];
        }

    private:
        friend class RowStore;
        std::vector<const Row*> blocks_;
    };

    RowStore() = default;
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;

    std::size_t size() const { return size_; }
    const Row& operator[](std::uint32_t place) const { return rows_[place / kBlockRows][place % kBlockRows]; }
    Blocks blocks() const;

    // The new row's place.
    std::uint32_t add(std::string_view text, std::string_view nativeName, std::uint64_t key,
                      std::uint64_t fileId);
    void setSizeText(std::uint32_t place, std::string text);
    void setFolder(std::uint32_t place, platform::FolderRef folder);
    // Empties the row at `place`, which stays taken; what it pointed to
    // stays until the store is cleared.
    void blank(std::uint32_t place) { row(place) = Row(); }
    void clear();

private:
    static constexpr std::size_t kBlockRows = 2048;
    static constexpr std::size_t kNameBlockBytes = 64 * 1024;

    Row& row(std::uint32_t place) { return rows_[place / kBlockRows][place % kBlockRows]; }
    char* nameRoom(std::size_t bytes);

    std::vector<std::unique_ptr<Row[]>> rows_;
    std::size_t size_ = 0;
    std::vector<std::unique_ptr<char[]>> names_;
    std::size_t nameBytesUsed_ = kNameBlockBytes; // of the last name block
    std::unordered_set<std::string> sizeTexts_;
    // Each folder once for the rows of one folder, listed one after another.
    std::vector<platform::FolderRef> folders_;
};

} // namespace tunelode::list
