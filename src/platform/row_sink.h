#pragma once

#include "platform/folder.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tunelode::platform {

// What the scan engine needs of the main window's list.
class RowSink {
public:
    virtual ~RowSink() = default;

    virtual std::size_t rowCount() const = 0;

    // The number for the next row's key ("k" followed by it). It is the row
    // count, except after a row was removed since the list was last emptied:
    // then it is one past the highest key handed out, so a key never repeats
    // one the list holds.
    virtual std::uint64_t freeKeyNumber() const = 0;

    // Appends a row and returns its position. The position stays valid until
    // the list changes in any other way (no event is pumped in between).
    // `nativeName` is the file's exact name on disk; `text` its display form.
    virtual std::size_t addRow(std::uint64_t keyNumber, std::string text, std::string nativeName) = 0;

    virtual void setSizeText(std::size_t position, std::string text) = 0; // sub-item 2
    virtual void setFolder(std::size_t position, FolderRef folder) = 0;   // sub-item 1
};

} // namespace tunelode::platform
