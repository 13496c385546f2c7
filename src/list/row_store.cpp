/*
 * add() places each row in blocks of 2048 rows, and each row's name in 64 KiB character blocks
 * that never move. setSizeText() keeps each distinct size text once. setFolder() keeps the folder
 * references the rows point to. clear() releases all of these together.
 */
#include "list/row_store.h"

#include <algorithm>

namespace tunelode::list {

RowStore::Blocks RowStore::blocks() const
{
    Blocks taken;
    taken.blocks_.reserve(rows_.size());
    for (const auto& block : rows_)
        taken.blocks_.push_back(block.get());
    return taken;
}

std::uint32_t RowStore::add(std::string_view text, std::string_view nativeName, std::uint64_t key,
                            std::uint64_t fileId)
{
    // A full store gains a block here. At size 2048 with one block, a second block is added, and
    // place 2048 becomes element 0 of block 1.
    if (size_ == rows_.size() * kBlockRows)
        rows_.push_back(std::make_unique<Row[]>(kBlockRows));
    const auto place = static_cast<std::uint32_t>(size_++);
    Row& added = row(place);
    added.name = RowName::write(nameRoom(RowName::bytesFor(text, nativeName)), text, nativeName);
    added.key = key;
    added.fileId = fileId;
    return place;
}

char* RowStore::nameRoom(std::size_t bytes)
{
    // The space left at the end of the old block goes unused.
    if (names_.empty() || nameBytesUsed_ + bytes > kNameBlockBytes) {
        // A name longer than a block gets one of its own.
        names_.push_back(std::make_unique_for_overwrite<char[]>(std::max(kNameBlockBytes, bytes)));
        nameBytesUsed_ = 0;
    }
    char* room = names_.back().get() + nameBytesUsed_;
    nameBytesUsed_ += bytes;
    return room;
}

void RowStore::setSizeText(std::uint32_t place, std::string text)
{
    // Elements of an unordered_set keep their addresses when the set rehashes, so the pointer
    // stays valid. Equal texts share one element.
    row(place).size = &*sizeTexts_.insert(std::move(text)).first;
}

void RowStore::setFolder(std::uint32_t place, platform::FolderRef folder)
{
    // Only a folder repeated from the previous call is skipped. Rows whose folders alternate push
    // each folder again.
    if (folder && (folders_.empty() || folders_.back() != folder))
        folders_.push_back(folder);
    row(place).folder = folder.get();
}

void RowStore::clear()
{
    rows_.clear();
    rows_.shrink_to_fit();
    size_ = 0;
    names_.clear();
    names_.shrink_to_fit();
    // Marks the name block as full, so the next nameRoom() starts a new one.
    nameBytesUsed_ = kNameBlockBytes;
    sizeTexts_ = {};
    folders_ = {};
}

} // namespace tunelode::list
