#include "platform/win32/drive_path.h"

#include "platform/win32/extended_path.h"
#include "platform/win32/wide_text.h"

namespace tunelode::win32 {
namespace {

constexpr DWORD kOpenItself = FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT;

// The attribute set of an open file, and its reparse tag when it is a reparse point.
bool Examine(HANDLE handle, DWORD& attributes, DWORD& tag)
{
    FILE_ATTRIBUTE_TAG_INFO info{};
    if (!::GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &info, sizeof info))
        return false;
    attributes = info.FileAttributes;
    tag = info.ReparseTag;
    return true;
}

// The same, as the folder listing reports the entry at `path`. Wine follows
// a Unix link when it opens a handle, so there only the listing shows it.
bool ExamineListed(const std::string& path, DWORD& attributes, DWORD& tag)
{
    WIN32_FIND_DATAW data{};
    HANDLE find = ::FindFirstFileExW(ExtendedPath(path).c_str(), FindExInfoBasic, &data,
                                     FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    ::FindClose(find);
    attributes = data.dwFileAttributes;
    tag = data.dwReserved0;
    return true;
}

bool IsRealFolder(DWORD attributes)
{
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

bool IsLink(DWORD attributes, DWORD tag)
{
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) && IsReparseTagNameSurrogate(tag);
}

} // namespace

HeldPath::HeldPath(const std::string& root, std::string_view below)
{
    std::string path = root;
    std::size_t start = 0;
    for (std::size_t separator; (separator = below.find('\\', start)) != std::string_view::npos;
         start = separator + 1) {
        if (separator == start)
            return; // an empty name leads nowhere
        path.append(below.substr(start, separator + 1 - start));
        HANDLE folder = ::CreateFileW(ExtendedPath(path).c_str(), FILE_READ_ATTRIBUTES, kShareAllButDelete,
                                      nullptr, OPEN_EXISTING, kOpenItself, nullptr);
        if (folder == INVALID_HANDLE_VALUE)
            return;
        folders_.push_back(folder);
        DWORD attributes = 0, tag = 0, listedAttributes = 0, listedTag = 0;
        path.pop_back(); // the listing names the folder without its separator
        if (!Examine(folder, attributes, tag) || !IsRealFolder(attributes) ||
            !ExamineListed(path, listedAttributes, listedTag) || !IsRealFolder(listedAttributes))
            return;
        path += '\\';
    }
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
    HANDLE file = ::CreateFileW(ExtendedPath(path_).c_str(), access | FILE_READ_ATTRIBUTES, share, nullptr,
                                OPEN_EXISTING, kOpenItself, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return nullptr;
    DWORD attributes = 0, tag = 0, listedAttributes = 0, listedTag = 0;
    if (!Examine(file, attributes, tag) || IsLink(attributes, tag) ||
        !ExamineListed(path_, listedAttributes, listedTag) || IsLink(listedAttributes, listedTag)) {
        ::CloseHandle(file);
        return nullptr;
    }
    return file;
}

} // namespace tunelode::win32
