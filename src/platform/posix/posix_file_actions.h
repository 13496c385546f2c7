#pragma once

#include "platform/file_actions.h"

namespace tunelode::posix {

// Deleting and examining one listed file, reached from its drive's root
// through real folders only (see drive_path.h). A file is read-only when its
// owner may not write it (root included: such a file is refused, as Windows
// refuses a read-only file) and hidden when its name begins with ".". Only
// regular files are deleted; a link is never followed, so deleting a link's
// path never touches its target.
class PosixFileActions : public platform::FileActions {
public:
    bool deleteFile(const platform::FileLocation& file) override;
    std::optional<std::uint32_t> attributes(const platform::FileLocation& file) override;
};

} // namespace tunelode::posix
