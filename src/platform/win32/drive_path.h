#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace tunelode::win32 {

// Reaching a file below a drive's root through real folders only. Each
// folder of the way ("Music\Rock" of "Music\Rock\a.mp3") is opened without
// following a reparse point and must be a folder that is not one (no
// junction, symbolic link or mount point). The folders stay open, without
// delete sharing, until the object goes, so none of them can be renamed or
// replaced while the file is acted on. Paths of any length work (the
// "\\?\" form).
class HeldPath {
public:
    // `root` is the drive's root ("C:\"), `below` the file's path under it.
    HeldPath(const std::string& root, std::string_view below);
    ~HeldPath();
    HeldPath(const HeldPath&) = delete;
    HeldPath& operator=(const HeldPath&) = delete;

    // Opens the entry itself with `access` (a file or a folder, never a
    // link's target); null when the way is broken or the entry is a link.
    // The caller closes the handle.
    HANDLE open(DWORD access) const { return open(access, kShareAll); }
    // The same without delete sharing: while the handle is open the entry
    // can be neither renamed nor replaced, so a name given to another API
    // still leads to it.
    HANDLE hold() const { return open(0, kShareAllButDelete); }

    // The entry's drive path ("C:\Music\a.mp3"); empty when the way is broken.
    const std::string& path() const { return path_; }

private:
    static constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    static constexpr DWORD kShareAllButDelete = FILE_SHARE_READ | FILE_SHARE_WRITE;

    HANDLE open(DWORD access, DWORD share) const;

    std::vector<HANDLE> folders_;
    std::string path_; // the file's drive path; empty when the way is broken
};

} // namespace tunelode::win32
