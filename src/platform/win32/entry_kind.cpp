#include "platform/win32/entry_kind.h"

#include <windows.h>

namespace tunelode::win32 {

platform::EntryKind KindOfEntry(std::uint32_t attributes, std::uint32_t reparseTag)
{
    using platform::EntryKind;
    const bool reparsePoint = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return reparsePoint ? EntryKind::Other : EntryKind::Subfolder;
    if (reparsePoint && IsReparseTagNameSurrogate(reparseTag))
        return EntryKind::Other;
    if (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DEVICE))
        return EntryKind::Other;
    return EntryKind::ListableFile;
}

} // namespace tunelode::win32
