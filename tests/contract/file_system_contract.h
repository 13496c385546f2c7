#pragma once

#include "platform/file_actions.h"
#include "platform/file_system.h"

namespace tunelode::contract {

// What every realisation of the file-system interfaces must show of the tree
// make_tree.sh makes at the root of `drive`: entry kinds, lengths, folder
// texts and what a delete does. `separator` joins native names below a root.
// Names are compared as the list shows them: a name that is not text (made
// as Latin-1 bytes) shows U+FFFD, whatever bytes the platform keeps for it.
struct Realisation {
    platform::FileSystemService& fileSystem;
    platform::FileActions& files;
    platform::DriveEntry drive;
    char separator;
};

void CheckEntriesAndTexts(const Realisation& r);
void CheckDelete(const Realisation& r);

} // namespace tunelode::contract
