#pragma once

#include "platform/file_actions.h"
#include "platform/file_system.h"

#include <filesystem>

namespace tunelode::contract {

// What every realisation of the file actions must do with the files in Acts,
// a folder of the tree make_tree.sh makes at the root of `drive`: which files
// a delete removes, which it refuses and leaves as they are, and what it
// reads of their attributes. Files are named as a scan lists them, with the
// number their folder's listing gave. `separator` joins native names below a
// root; `root` is the drive's root as this process names it, to change the
// tree after the listing and to look at what is left.
struct FileActionsRealisation {
    platform::FileSystemService& fileSystem;
    platform::FileActions& files;
    platform::DriveEntry drive;
    char separator;
    std::filesystem::path root;
};

void CheckFileActions(const FileActionsRealisation& r);

} // namespace tunelode::contract
