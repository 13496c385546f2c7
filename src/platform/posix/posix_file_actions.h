#pragma once

#include "platform/file_actions.h"

namespace tunelode::posix {

// Deleting and examining one file by native path. A file is read-only when
// its owner may not write it (root included: such a file is refused, as
// Windows refuses a read-only file) and hidden when its name begins with ".".
// Only regular files are deleted; a link is never followed, so deleting a
// link's path never touches its target.
class PosixFileActions : public platform::FileActions {
public:
    bool deleteFile(const std::string& nativePath) override;
    std::optional<std::uint32_t> attributes(const std::string& nativePath) override;
};

} // namespace tunelode::posix
