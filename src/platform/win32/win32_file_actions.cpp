#include "platform/win32/win32_file_actions.h"

#include "platform/win32/wide_text.h"

#include <windows.h>

namespace tunelode::win32 {

bool Win32FileActions::deleteFile(const std::string& nativePath)
{
    return ::DeleteFileW(ExtendedPath(nativePath).c_str()) != 0;
}

std::optional<std::uint32_t> Win32FileActions::attributes(const std::string& nativePath)
{
    const DWORD attributes = ::GetFileAttributesW(ExtendedPath(nativePath).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    return static_cast<std::uint32_t>(attributes);
}

} // namespace tunelode::win32
