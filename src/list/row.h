#pragma once

#include "list/row_name.h"
#include "platform/folder.h"
#include "text/folder_text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tunelode::list {

// One row of the main window's list: 40 bytes (64-bit), for a million rows
// are held at once. What it points to lives as long as its RowStore.
struct Row {
    RowName name;                             // as shown, and as on disk
    const platform::Folder* folder = nullptr; // sub-item 1
    const std::string* size = nullptr;        // sub-item 2: one of the store's shared size texts
    std::uint64_t key = 0;                    // shown as "k" and the number
    std::uint64_t fileId = 0;                 // the file's number on its volume when listed

    std::string_view text() const { return name.text(); }
    std::string_view sizeText() const { return size ? std::string_view(*size) : std::string_view(); }
    // The one place that reads where a folder lies on disk.
    std::string nativePath() const
    {
        return (folder ? folder->nativePath() : std::string()).append(name.nativeName());
    }
    // The folder text, a backslash and the file name.
    std::string fullPath() const
    {
        return ((folder ? text::FolderText(*folder) : std::string()) + '\\').append(text());
    }
};

} // namespace tunelode::list
