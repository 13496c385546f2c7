#include "platform/posix/posix_drive_catalog.h"

#include "platform/posix/drive_map.h"

#include <unistd.h>

#include <climits>

namespace tunelode::posix {

std::vector<std::string> PosixDriveCatalog::entryTexts() const
{
    std::vector<std::string> texts;
    const DriveMap drives = DriveMap::FromSystem();
    for (const Drive& drive : drives.drives()) {
        texts.push_back(std::string{drive.letter, ':', ' ', '['} + drive.mountPoint + "]");
    }
    return texts;
}

std::size_t PosixDriveCatalog::currentEntry() const
{
    char folder[PATH_MAX];
    if (::getcwd(folder, sizeof folder) == nullptr) {
        return 0;
    }
    return DriveMap::FromSystem().driveOf(folder);
}

} // namespace tunelode::posix
