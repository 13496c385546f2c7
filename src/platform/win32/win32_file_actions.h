#pragma once

#include "platform/file_actions.h"

namespace tunelode::win32 {

// Deleting and examining one listed file, reached from its drive's root
// through real folders only (see HeldPath), and only while it is the very
// file listed (volume serial and file number, where the listing knew them):
// a file put under the row's name since is neither examined nor deleted.
// A read-only file is not deleted; the attribute set is the file system's
// own (Windows values). Keeps no state: any thread may call it.
class Win32FileActions : public platform::FileActions {
public:
    bool deleteFile(const platform::FileLocation& file) override;
    std::optional<std::uint32_t> attributes(const platform::FileLocation& file) override;
};

} // namespace tunelode::win32
