#pragma once

#include "platform/drive_catalog.h"

#include <string>

namespace tunelode::platform {

// Where a listed file lies: the drive whose walk listed it, and its native
// path below that drive's root, names joined by the native separator
// ("Music/a.mp3", "Music\a.mp3"). Never built from a display text.
struct FileLocation {
    DriveEntry drive;
    std::string below;
    std::uint64_t fileId = 0; // the file's number on its volume, as the walk found it; 0 when unknown
};

} // namespace tunelode::platform
