#pragma once

#include "platform/folder.h"

#include <string>
#include <string_view>

namespace tunelode::text {

// A folder as the user sees it: the upper-case drive letter and a colon for
// a drive's root ("C:"), below it each name after a backslash
// ("C:\Music\Rock"). Bytes of a name that are not UTF-8 show as U+FFFD.
std::string FolderText(const platform::Folder& folder);

// The text of drive `drive`'s root ("C:" for "c:" or "c").
std::string DriveRootText(std::string_view drive);

} // namespace tunelode::text
