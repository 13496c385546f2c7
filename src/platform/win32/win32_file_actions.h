#pragma once

#include "platform/file_actions.h"

namespace tunelode::win32 {

// DeleteFileW and GetFileAttributesW on a drive path. A read-only file is
// not deleted; the attribute set is the file system's own (Windows values).
class Win32FileActions : public platform::FileActions {
public:
    bool deleteFile(const std::string& nativePath) override;
    std::optional<std::uint32_t> attributes(const std::string& nativePath) override;
};

} // namespace tunelode::win32
