/*
 * Passes on the descriptor OpenRegularFile opens, released so the caller owns it and must close
 * it.
 */
#include "platform/posix/posix_file_opener.h"

#include "platform/posix/drive_path.h"

namespace tunelode::posix {

int PosixFileOpener::openForReading(const platform::FileLocation& file)
{
    return OpenRegularFile(file).release();
}

} // namespace tunelode::posix
