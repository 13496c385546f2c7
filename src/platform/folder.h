#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tunelode::platform {

class Folder;
using FolderRef = std::shared_ptr<const Folder>;

// One folder reached by a walk: a link to its parent and its own native name.
// Every row listed in the folder shares the one object and every subfolder
// shares it as parent, so the folders of a walk cost memory linear in the
// total length of their names, however deep they nest. The full paths are
// built only when asked for (NativePath here, text::FolderText for display).
//
// Immutable once made; may be shared and read by several threads at once.
class Folder {
public:
    // A drive's root. `nativePath` is the folder's native path ending in the
    // file system's separator ("/", "/media/usb/", "C:\"); `driveLetter`
    // the drive's letter in either case.
    static FolderRef root(char driveLetter, std::string nativePath);
    // Subfolder `name` (its exact native name) of `parent`.
    static FolderRef child(FolderRef parent, std::string name);

    Folder(FolderRef parent, std::string name, char driveLetter);
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const Folder* parent() const { return parent_.get(); }
    // The native name in the parent; for a root, its whole native path.
    const std::string& name() const { return name_; }
    bool isRoot() const { return !parent_; }
    std::size_t depth() const { return depth_; }
    // The drive's letter as given to Root().
    char driveLetter() const { return driveLetter_; }

    // The native path, ending in the separator: the root's native path, each
    // name below it followed by the separator ("/media/usb/Music/Rock/").
    std::string nativePath() const;
    // The folders from the drive's root down to this one.
    std::vector<const Folder*> chain() const;

private:
    // Mutable only so that destruction can unlink a long chain of parents
    // one by one instead of recursively.
    mutable FolderRef parent_;
    std::string name_;
    std::size_t depth_ = 0;
    char driveLetter_ = 0;
};

} // namespace tunelode::platform
