#pragma once

#include "platform/file_opener.h"

namespace tunelode::posix {

// Opens a listed regular file for reading, reached from its drive's root
// through real folders only (see drive_path.h), with O_NONBLOCK so that
// nothing on the way can make it wait.
class PosixFileOpener : public platform::FileOpener {
public:
    int openForReading(const platform::FileLocation& file) override;
};

} // namespace tunelode::posix
