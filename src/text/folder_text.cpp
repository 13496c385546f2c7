/*
 * Builds a folder's text from its chain of folders, root first: the root gives the drive letter,
 * each later folder adds a backslash and its display name.
 */
#include "text/folder_text.h"

#include "text/utf8_text.h"

#include <cctype>

namespace tunelode::text {

std::string FolderText(const platform::Folder& folder)
{
    const std::vector<const platform::Folder*> chain = folder.chain();
    // The chain must not be empty; its front is read as the drive.
    const char letter = chain.front()->driveLetter();
    std::string text = DriveRootText(std::string_view(&letter, 1));
    for (std::size_t i = 1; i < chain.size(); ++i) {
        text += '\\';
        text += DisplayText(chain[i]->name());
    }
    return text;
}

std::string DriveRootText(std::string_view drive)
{
    if (drive.empty())
        return ":";
    return {static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0]))), ':'};
}

} // namespace tunelode::text
