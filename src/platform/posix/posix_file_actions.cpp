#include "platform/posix/posix_file_actions.h"

#include <sys/stat.h>
#include <unistd.h>

namespace tunelode::posix {

bool PosixFileActions::deleteFile(const std::string& nativePath)
{
    struct stat st {};
    if (::lstat(nativePath.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & S_IWUSR) == 0) {
        return false;
    }
    return ::unlink(nativePath.c_str()) == 0;
}

std::optional<std::uint32_t> PosixFileActions::attributes(const std::string& nativePath)
{
    struct stat st {};
    if (::lstat(nativePath.c_str(), &st) != 0) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    if ((st.st_mode & S_IWUSR) == 0) {
        value |= platform::ReadOnly;
    }
    const std::size_t slash = nativePath.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (nameStart < nativePath.size() && nativePath[nameStart] == '.') {
        value |= platform::Hidden;
    }
    if (S_ISDIR(st.st_mode)) {
        value |= platform::Directory;
    }
    return value;
}

} // namespace tunelode::posix
