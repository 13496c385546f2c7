/*
 * HeldPath walks a listed file's path below the drive root one folder at a time, opening each
 * folder itself and keeping its handle so the way stays fixed; open() then checks the final entry
 * before handing out its handle.
 */
#include "platform/win32/drive_path.h"

#include "platform/win32/entry_kind.h"
#include "platform/win32/examine.h"
#include "platform/win32/extended_path.h"

namespace tunelode::win32 {
namespace {

// Backup semantics lets CreateFileW open a folder; opening the reparse point itself keeps a link
// from being followed.
constexpr DWORD kOpenItself = FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT;

} // namespace

HeldPath::HeldPath(const platform::FileLocation& file)
    : volumeSerial_(file.drive.device), fileId_(file.fileId)
{
    const std::string_view below = file.below;
    std::string path = file.drive.root;
    std::size_t start = 0;
    for (std::size_t separator; (separator = below.find('\\', start)) != std::string_view::npos;
         start = separator + 1) {
        // An empty name, as in "Music\\a.mp3", ends the walk with path_ left empty.
        if (separator == start)
            return; // an empty name leads nowhere
        path.append(below.substr(start, separator + 1 - start));
        HANDLE folder = ::CreateFileW(ExtendedPath(path).c_str(), FILE_READ_ATTRIBUTES, kShareAllButDelete,
                                      nullptr, OPEN_EXISTING, kOpenItself, nullptr);
        if (folder == INVALID_HANDLE_VALUE)
            return;
        // Kept before the checks, so the destructor closes it even when a check below fails.
        folders_.push_back(folder);
        Examined opened, listed;
        path.pop_back(); // the listing names the folder without its separator
        // Both the handle and the listing must show a real folder, because under Wine only the
        // listing shows a Unix link.
        if (!Examine(folder, opened) || !IsWalkableFolder(opened.attributes, opened.reparseTag) ||
            !ExamineListed(path, listed) || !IsWalkableFolder(listed.attributes, listed.reparseTag))
            return;
        path += '\\';
    }
    // A path that is empty or ends in a separator leaves path_ empty, so open() refuses it.
    if (start < below.size())
        path_ = path.append(below.substr(start));
}

HeldPath::~HeldPath()
{
    for (HANDLE folder : folders_)
        ::CloseHandle(folder);
}

HANDLE HeldPath::open(DWORD access, DWORD share) const
{
    if (path_.empty())
        return nullptr;
    // FILE_READ_ATTRIBUTES is always added, so the checks below can query even a hold() handle
    // opened with access 0.
    HANDLE file = ::CreateFileW(ExtendedPath(path_).c_str(), access | FILE_READ_ATTRIBUTES, share, nullptr,
                                OPEN_EXISTING, kOpenItself, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return nullptr;
    Examined opened, listed;
    if (!Examine(file, opened) || IsLink(opened.attributes, opened.reparseTag) ||
        !ExamineListed(path_, listed) || IsLink(listed.attributes, listed.reparseTag) ||
        !EndsAtPath(file, path_) || !IsListedFile(file, volumeSerial_, fileId_)) {
        ::CloseHandle(file);
        return nullptr;
    }
    return file;
}

} // namespace tunelode::win32
