#include "platform/win32/win32_file_system.h"

#include "platform/win32/entry_kind.h"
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

class Win32Folder : public platform::OpenFolder {
public:
    Win32Folder(HANDLE find, const WIN32_FIND_DATAW& first, platform::FolderRef folder)
        : find_(find), data_(first), pending_(find != INVALID_HANDLE_VALUE), folder_(std::move(folder))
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
    static std::unique_ptr<platform::OpenFolder> Open(platform::FolderRef folder)
    {
        WIN32_FIND_DATAW first{};
        const std::wstring pattern = ExtendedPath(folder->native + "*");
        HANDLE find = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &first, FindExSearchNameMatch,
                                         nullptr, FIND_FIRST_EX_LARGE_FETCH);
        if (find == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_NOT_FOUND)
            return nullptr; // an empty drive root has no entry at all, not even "."
        return std::make_unique<Win32Folder>(find, first, std::move(folder));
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
            kind_ = KindOf(data_);
            entry.name = name_;
            entry.kind = kind_;
            return true;
        }
        return false;
    }

    std::optional<std::uint64_t> fileLength(std::string_view name) override
    {
        if (name == name_ && kind_ == EntryKind::ListableFile)
            return (static_cast<std::uint64_t>(data_.nFileSizeHigh) << 32) | data_.nFileSizeLow;
        WIN32_FIND_DATAW data{}; // not the entry just listed: ask the file system
        const std::wstring path = ExtendedPath(folder_->native + std::string(name));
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
        const std::string native = folder_->native + std::string(name);
        // Checked again at opening: the entry may have become a link since it was listed.
        const DWORD attributes = ::GetFileAttributesW(ExtendedPath(native).c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY) ||
            (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            return nullptr;
        auto folder = std::make_shared<const platform::Folder>(
            platform::Folder{folder_->text + "\\" + std::string(name), native + "\\"});
        return Open(std::move(folder));
    }

private:
    HANDLE find_;
    WIN32_FIND_DATAW data_;
    bool pending_;
    std::string name_;
    EntryKind kind_ = EntryKind::Other;
    platform::FolderRef folder_;
};

} // namespace

std::unique_ptr<platform::OpenFolder> Win32FileSystem::openDrive(const platform::DriveEntry& drive)
{
    const std::string& entry = drive.text;
    if (entry.size() < 2 || entry[1] != ':' || !std::isalpha(static_cast<unsigned char>(entry[0])))
        return nullptr;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(entry[0])));
    const std::string text{letter, ':'};
    // A drive letter is the system's own binding: the root is that letter's.
    if (drive.root.size() != 3 || std::toupper(static_cast<unsigned char>(drive.root[0])) != letter ||
        drive.root.compare(1, 2, ":\\") != 0 || !(::GetLogicalDrives() & (1u << (letter - 'A'))))
        return nullptr;
    return Win32Folder::Open(std::make_shared<const platform::Folder>(platform::Folder{text, text + "\\"}));
}

} // namespace tunelode::win32
