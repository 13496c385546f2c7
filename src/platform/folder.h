#pragma once

#include <memory>
#include <string>

namespace tunelode::platform {

// One folder of a walk. Every row listed in the folder shares the one object,
// so a folder text costs memory once however many files it holds.
struct Folder {
    std::string text;   // display text: "C:" for a drive's root, "C:\Music\Rock" below it
    std::string native; // the folder's native path, ending in a separator ("/", "/home/ann/")
};

using FolderRef = std::shared_ptr<const Folder>;

} // namespace tunelode::platform
