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
    // A listable file's length when the listing itself gives it, at no
    // further cost (else ask fileLength).
    std::optional<std::uint64_t> length;
    std::uint64_t fileId = 0; // the file's number on its volume (inode, NTFS file index); 0 when unknown
};

// One folder opened for a walk. Its entries are read in one pass, in the
// order the file system yields them; the folder stays open (so files and
// subfolders can be reached relative to it) until the object is destroyed.
//
// Threads: nextEntry() is called by one thread at a time; folder(),
// fileLength() and openSubfolder() may be called by several threads at
// once, also while another reads the entries.
class OpenFolder {
public:
    virtual ~OpenFolder() = default;

    // The folder, shared by every row listed in it.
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

// The file system as the scan engine walks it, by drive. Every function may
// be called by several threads at once.
class FileSystemService {
public:
    virtual ~FileSystemService() = default;

    // Opens the root folder of a drive as it was listed. Null when its root
    // cannot be opened or is no longer the file system it was listed with
    // (unmounted, or another one mounted there since). The root folder's
    // native path is the entry's root; its letter, the entry's.
    virtual std::unique_ptr<OpenFolder> openDrive(const DriveEntry& drive) = 0;

    // Opens again a folder that a walk of `drive` reached, from the drive's
    // root down through real folders only: null when the root is no longer
    // that drive's, or a folder on the way is now a link, lies on another
    // file system, or cannot be opened.
    virtual std::unique_ptr<OpenFolder> reopen(const DriveEntry& drive, const FolderRef& folder) = 0;

    // How many folders a walk may keep open at once, beside the few it is
    // reading, without nearing the process's limit on open files.
    virtual std::size_t maxKeptFolders() const = 0;
};

} // namespace tunelode::platform
