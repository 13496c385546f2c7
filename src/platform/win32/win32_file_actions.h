#pragma once

#include "platform/file_actions.h"

namespace tunelode::win32 {

// Deleting and examining one listed file, reached from its drive's root
// through real folders only (see HeldPath). A read-only file is not
// deleted; the attribute set is the file system's own (Windows values).
class Win32FileActions : public platform::FileActions {
public:
    bool deleteFile(const platform::FileLocation& file) override;
    std::optional<std::uint32_t> attributes(const platform::FileLocation& file) override;
};

} // namespace tunelode::win32
