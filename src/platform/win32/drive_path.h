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
    HANDLE open(DWORD access) const;

private:
    std::vector<HANDLE> folders_;
    std::string path_; // the file's drive path; empty when the way is broken
};

} // namespace tunelode::win32
