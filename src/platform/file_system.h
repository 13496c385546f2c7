#pragma once

#include "platform/drive_catalog.h"
#include "platform/folder.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tunelode::platform {

// What a folder entry is to the scan: a file a listing may show (an ordinary
// file, neither hidden nor a system file), a subfolder to walk (hidden ones
// included, but never a link to a folder nor another file system's root), or
// something the scan passes over (links, devices, hidden files, ...).
enum class EntryKind { ListableFile, Subfolder, Other };

struct FolderEntry {
    std::string_view name; // the native name; valid until the next nextEntry()
    EntryKind kind = EntryKind::Other;
};

// One folder opened for a walk. Its entries are read in one pass, in the
// order the file system yields them; the folder stays open (so files and
// subfolders can be reached relative to it) until the object is destroyed.
class OpenFolder {
public:
    virtual ~OpenFolder() = default;

    // The folder's texts and native path, shared by every row listed in it.
    virtual const FolderRef& folder() const = 0;

    // The next entry ("." and ".." never come). False at the end of the
    // folder, and when reading it fails: the entries read so far stand.
    virtual bool nextEntry(FolderEntry& entry) = 0;

    // The length in bytes of the listable file `name` of this folder;
    // nothing when it cannot be read or is no longer an ordinary file.
    virtual std::optional<std::uint64_t> fileLength(std::string_view name) = 0;

    // Opens subfolder `name` of this folder; null when it cannot be opened
    // or is no longer a folder of the same file system.
    virtual std::unique_ptr<OpenFolder> openSubfolder(std::string_view name) = 0;
};

// The file system as the scan engine walks it, by drive.
class FileSystemService {
public:
    virtual ~FileSystemService() = default;

    // Opens the root folder of a drive as it was listed. Null when its root
    // cannot be opened or is no longer the file system it was listed with
    // (unmounted, or another one mounted there since). The folder text of a
    // root is the entry's upper-case letter and the colon ("C:"); below it a
    // backslash joins each folder's name.
    virtual std::unique_ptr<OpenFolder> openDrive(const DriveEntry& drive) = 0;
};

} // namespace tunelode::platform
