#pragma once

#include "platform/folder.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tunelode::platform {

// Threads: everything declared here is used on the user-interface thread only.

// What the scan engine needs of the main window's list.
class RowSink {
public:
    virtual ~RowSink() = default;

    virtual std::size_t rowCount() const = 0;

    // Appends a row, with a key the list chooses, and returns its position.
    // The position stays valid until the list changes in any other way (no
    // event is pumped in between). `nativeName` is the file's exact name on
    // disk; `text` its display form; `fileId` the file's number on its
    // volume as the listing gave it (0 when unknown).
    virtual std::size_t addRow(std::string text, std::string nativeName, std::uint64_t fileId) = 0;

    virtual void setSizeText(std::size_t position, std::string text) = 0; // sub-item 2
    virtual void setFolder(std::size_t position, FolderRef folder) = 0;   // sub-item 1
};

} // namespace tunelode::platform
