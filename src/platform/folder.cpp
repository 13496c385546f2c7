/*
 * Builds folders as a tree of shared, immutable nodes. A root holds a drive's whole native path
 * and no parent; a child links one name to its parent, taking the parent's drive letter and a
 * depth one greater. chain walks the parent links to list the folders root first, and nativePath
 * joins their names with the separator found at the end of the root's path.
 */
#include "platform/folder.h"

namespace tunelode::platform {

FolderRef Folder::root(char driveLetter, std::string nativePath)
{
    return std::make_shared<const Folder>(nullptr, std::move(nativePath), driveLetter);
}

FolderRef Folder::child(FolderRef parent, std::string name)
{
    // Read before the call, because parent is moved into the arguments and the order in which they
    // are evaluated is unspecified.
    const char letter = parent->driveLetter_;
    return std::make_shared<const Folder>(std::move(parent), std::move(name), letter);
}

Folder::Folder(FolderRef parent, std::string name, char driveLetter)
    : parent_(std::move(parent)), name_(std::move(name)), depth_(parent_ ? parent_->depth_ + 1 : 0),
      driveLetter_(driveLetter)
{
}

Folder::~Folder()
{
    // A parent this folder alone keeps alive is unlinked from its own parent
    // before it goes, so a chain of any depth is released in a loop.
    FolderRef next = std::move(parent_);
    while (next && next.use_count() == 1) {
        FolderRef above = std::move(next->parent_);
        next = std::move(above);
    }
}

std::vector<const Folder*> Folder::chain() const
{
    std::vector<const Folder*> chain(depth_ + 1);
    const Folder* folder = this;
    // Filled from the back, so index 0 ends up as the root and the last index is this folder.
    for (std::size_t i = depth_ + 1; i-- > 0; folder = folder->parent())
        chain[i] = folder;
    return chain;
}

std::string Folder::nativePath() const
{
    const std::vector<const Folder*> folders = chain();
    const std::string& root = folders.front()->name_;
    const char separator = root.empty() ? '/' : root.back();
    // e.g. root "/media/usb/" with Music and Rock: 11 + 6 + 5 reserves 22 characters for
    // "/media/usb/Music/Rock/".
    std::size_t size = root.size();
    for (std::size_t i = 1; i < folders.size(); ++i)
        size += folders[i]->name_.size() + 1;
    std::string path;
    path.reserve(size);
    path += root;
    for (std::size_t i = 1; i < folders.size(); ++i) {
        path += folders[i]->name_;
        path += separator;
    }
    return path;
}

} // namespace tunelode::platform
