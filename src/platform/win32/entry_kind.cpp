/*
 * Sorts folder entries by attributes and reparse tag, counting name surrogates and zero tags as
 * links.
 */
#include "platform/win32/entry_kind.h"

#include <windows.h>

namespace tunelode::win32 {

bool IsLinkTag(std::uint32_t reparseTag) { return reparseTag == 0 || IsReparseTagNameSurrogate(reparseTag); }

bool IsLink(std::uint32_t attributes, std::uint32_t reparseTag)
{
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) && IsLinkTag(reparseTag);
}

bool IsWalkableFolder(std::uint32_t attributes, std::uint32_t reparseTag)
{
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) && !IsLink(attributes, reparseTag);
}

platform::EntryKind KindOfEntry(std::uint32_t attributes, std::uint32_t reparseTag)
{
    using platform::EntryKind;
    // Links are tested first, so a linked folder is Other and is never walked.
    if (IsLink(attributes, reparseTag))
        return EntryKind::Other;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return EntryKind::Subfolder;
    // Tested after the folder check, so a hidden or system folder is still walked while such a
    // file is skipped.
    if (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DEVICE))
        return EntryKind::Other;
    return EntryKind::ListableFile;
}

} // namespace tunelode::win32
