/*
 * Adds the "\\?\" prefix only to paths shaped like "C:\…"; any other text is just widened.
 */
#include "platform/win32/extended_path.h"

#include "platform/win32/wide_text.h"

namespace tunelode::win32 {

std::wstring ExtendedPath(std::string_view utf8DrivePath)
{
    const bool drivePath = utf8DrivePath.size() >= 3 && utf8DrivePath[1] == ':' && utf8DrivePath[2] == '\\';
    return drivePath ? L"\\\\?\\" + Widen(utf8DrivePath) : Widen(utf8DrivePath);
}

} // namespace tunelode::win32
