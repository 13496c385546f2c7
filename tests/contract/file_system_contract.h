#pragma once

#include "platform/file_system.h"

namespace tunelode::contract {

// What every realisation of the file-system interface must show of the tree
// make_tree.sh makes at the root of `drive`: entry kinds, lengths and folder
// texts.
// Names are compared as the list shows them: a name that is not text (made
// as Latin-1 bytes) shows U+FFFD, whatever bytes the platform keeps for it.
struct Realisation {
    platform::FileSystemService& fileSystem;
    platform::DriveEntry drive;
};

void CheckEntriesAndTexts(const Realisation& r);

} // namespace tunelode::contract
