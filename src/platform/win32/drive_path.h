#pragma once

#include "platform/file_location.h"

#include <windows.h>

#include <string>
#include <vector>

namespace tunelode::win32 {

// Reaching a listed file from its drive's root through real folders only.
// Each folder of the way ("Music\Rock" of "Music\Rock\a.mp3") is opened
// without following a reparse point and must be a folder that is not a link
// (no junction, symbolic link or mount point; a cloud folder is fine). The
// folders stay open, without delete sharing, until the object goes, so none
// of them can be renamed or replaced while the file is acted on. Paths of
// any length work (the "\\?\" form), and names are the native ones, exactly.
class HeldPath {
public:
    explicit HeldPath(const platform::FileLocation& file);
    ~HeldPath();
    HeldPath(const HeldPath&) = delete;
    HeldPath& operator=(const HeldPath&) = delete;

    // Opens the entry itself with `access` (a file or a folder, never a
    // link's target); null when the way is broken, the entry is a link, or
    // it is not the file listed (another volume serial or file number than
    // the listing knew). The caller closes the handle.
    HANDLE open(DWORD access) const { return open(access, kShareAll); }
    // The same without delete sharing: while the handle is open the entry
    // can be neither renamed nor replaced, so a name given to another API
    // still leads to it.
    HANDLE hold() const { return open(0, kShareAllButDelete); }

    // The entry's drive path ("C:\Music\a.mp3"), WTF-8; empty when the way is broken.
    const std::string& path() const { return path_; }

private:
    static constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    static constexpr DWORD kShareAllButDelete = FILE_SHARE_READ | FILE_SHARE_WRITE;

    HANDLE open(DWORD access, DWORD share) const;

    std::vector<HANDLE> folders_;
    std::string path_; // the file's drive path; empty when the way is broken
    std::uint64_t volumeSerial_ = 0;
    std::uint64_t fileId_ = 0;
};

} // namespace tunelode::win32
