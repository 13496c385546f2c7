#include "platform/win32/win32_file_system.h"

#include "platform/win32/entry_kind.h"
#include "platform/win32/extended_path.h"
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <cctype>

namespace tunelode::win32 {

namespace {

using platform::EntryKind;

// The reparse tag comes in dwReserved0 when the entry is a reparse point.
EntryKind KindOf(const WIN32_FIND_DATAW& data)
{
    return KindOfEntry(data.dwFileAttributes, data.dwReserved0);
}

bool IsDotEntry(const wchar_t* name)
{
    return name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0'));
}

// A folder that is not a reparse point (junction, symbolic link, mount point).
bool IsRealFolder(const std::string& native)
{
    const DWORD attributes = ::GetFileAttributesW(ExtendedPath(native).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

class Win32Folder : public platform::OpenFolder {
public:
    Win32Folder(HANDLE find, const WIN32_FIND_DATAW& first, platform::FolderRef folder, std::string native)
        : find_(find), data_(first), pending_(find != INVALID_HANDLE_VALUE), folder_(std::move(folder)),
          native_(std::move(native))
    {
    }
    ~Win32Folder() override
    {
        if (find_ != INVALID_HANDLE_VALUE)
            ::FindClose(find_);
    }
    Win32Folder(const Win32Folder&) = delete;
    Win32Folder& operator=(const Win32Folder&) = delete;

    // Starts the listing of a folder; null when it cannot be read.
    static std::unique_ptr<platform::OpenFolder> open(platform::FolderRef folder)
    {
        std::string native = folder->nativePath();
        WIN32_FIND_DATAW first{};
        const std::wstring pattern = ExtendedPath(native + "*");
        HANDLE find = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &first, FindExSearchNameMatch,
                                         nullptr, FIND_FIRST_EX_LARGE_FETCH);
        if (find == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_NOT_FOUND)
            return nullptr; // an empty drive root has no entry at all, not even "."
        return std::make_unique<Win32Folder>(find, first, std::move(folder), std::move(native));
    }

    const platform::FolderRef& folder() const override { return folder_; }

    bool nextEntry(platform::FolderEntry& entry) override
    {
        // data_ holds the entry to hand out next; the first came with the open.
        while (pending_ || (find_ != INVALID_HANDLE_VALUE && ::FindNextFileW(find_, &data_))) {
            pending_ = false;
            if (IsDotEntry(data_.cFileName))
                continue;
            name_ = Narrow(data_.cFileName);
            entry.name = name_;
            entry.kind = KindOf(data_);
            entry.length.reset();
            if (entry.kind == EntryKind::ListableFile)
                entry.length = (static_cast<std::uint64_t>(data_.nFileSizeHigh) << 32) | data_.nFileSizeLow;
            return true;
        }
        failed_ = find_ != INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_NO_MORE_FILES;
        return false;
    }

    bool readFailed() const override { return failed_; }

    std::optional<std::uint64_t> fileLength(std::string_view name) override
    {
        WIN32_FIND_DATAW data{};
        const std::wstring path = ExtendedPath(native_ + std::string(name));
        HANDLE find =
            ::FindFirstFileExW(path.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr, 0);
        if (find == INVALID_HANDLE_VALUE)
            return std::nullopt;
        ::FindClose(find);
        if (KindOf(data) != EntryKind::ListableFile)
            return std::nullopt;
        return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    }

    std::unique_ptr<platform::OpenFolder> openSubfolder(std::string_view name) override
    {
        // Checked again at opening: the entry may have become a link since it was listed.
        if (!IsRealFolder(native_ + std::string(name)))
            return nullptr;
        return open(platform::Folder::child(folder_, std::string(name)));
    }

private:
    HANDLE find_;
    WIN32_FIND_DATAW data_;
    bool pending_;
    std::string name_;
    platform::FolderRef folder_;
    std::string native_; // the folder's native path, ending in a backslash
    bool failed_ = false;
};

} // namespace

std::unique_ptr<platform::OpenFolder> Win32FileSystem::openDrive(const platform::DriveEntry& drive)
{
    const std::string& entry = drive.text;
    if (entry.size() < 2 || entry[1] != ':' || !std::isalpha(static_cast<unsigned char>(entry[0])))
        return nullptr;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(entry[0])));
    // A drive letter is the system's own binding: the root is that letter's.
    if (drive.root.size() != 3 || std::toupper(static_cast<unsigned char>(drive.root[0])) != letter ||
        drive.root.compare(1, 2, ":\\") != 0 || !(::GetLogicalDrives() & (1u << (letter - 'A'))))
        return nullptr;
    return Win32Folder::open(platform::Folder::root(letter, std::string{letter, ':', '\\'}));
}

std::unique_ptr<platform::OpenFolder> Win32FileSystem::reopen(const platform::DriveEntry& drive,
                                                              const platform::FolderRef& folder)
{
    const std::vector<const platform::Folder*> chain = folder->chain();
    if (!openDrive(drive)) // the drive is still the one walked
        return nullptr;
    std::string native = chain.front()->name();
    for (std::size_t i = 1; i < chain.size(); ++i) {
        native += chain[i]->name();
        if (!IsRealFolder(native))
            return nullptr;
        native += '\\';
    }
    return Win32Folder::open(folder);
}

} // namespace tunelode::win32
