#include "platform/win32/win32_file_system.h"

#include "platform/win32/entry_kind.h"
#include "platform/win32/examine.h"
#include "platform/win32/extended_path.h"
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <cctype>
#include <vector>

namespace tunelode::win32 {

namespace {

using platform::EntryKind;

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kListAccess = FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | SYNCHRONIZE;
constexpr std::size_t kListingBytes = 64 * 1024; // one request of the listing

HANDLE OpenForListing(const std::string& native, DWORD flags)
{
    const HANDLE folder = ::CreateFileW(ExtendedPath(native).c_str(), kListAccess, kShareAll, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
    return folder == INVALID_HANDLE_VALUE ? nullptr : folder;
}

// Opens a folder to list it, never through a link: null when it cannot be
// opened, is no folder or is a link. A folder that is another kind of
// reparse point (a cloud folder) is opened as any program opens it, so that
// its driver gives its entries, and must still be the entry examined.
HANDLE OpenWalkableFolder(const std::string& native)
{
    const HANDLE itself = OpenForListing(native, FILE_FLAG_OPEN_REPARSE_POINT);
    Examined examined;
    if (!itself || !Examine(itself, examined) ||
        !IsWalkableFolder(examined.attributes, examined.reparseTag)) {
        if (itself)
            ::CloseHandle(itself);
        return nullptr;
    }
    if (!(examined.attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return itself;
    const HANDLE opened = OpenForListing(native, 0);
    DWORD volume = 0, openedVolume = 0;
    std::uint64_t id = 0, openedId = 0;
    const bool same = opened && IdentityOf(itself, volume, id) &&
                      IdentityOf(opened, openedVolume, openedId) && volume == openedVolume && id == openedId;
    ::CloseHandle(itself);
    if (!same && opened)
        ::CloseHandle(opened);
    return same ? opened : nullptr;
}

// The entry at a drive path, as its folder lists it, is a folder the walk enters.
bool ListedAsWalkableFolder(const std::string& native)
{
    Examined examined;
    return ExamineListed(native, examined) && IsWalkableFolder(examined.attributes, examined.reparseTag);
}

bool IsDotEntry(std::wstring_view name) { return name == L"." || name == L".."; }

// A folder listed through its handle, a batch of entries per request; each
// entry comes with its kind, its length and the file's number on the volume.
class Win32Folder : public platform::OpenFolder {
public:
    Win32Folder(HANDLE handle, platform::FolderRef folder, std::string native)
        : handle_(handle), folder_(std::move(folder)), native_(std::move(native)),
          buffer_(kListingBytes / sizeof(std::uint64_t))
    {
    }
    ~Win32Folder() override { ::CloseHandle(handle_); }
    Win32Folder(const Win32Folder&) = delete;
    Win32Folder& operator=(const Win32Folder&) = delete;

    // Opens a folder and reads its first entries; null when it cannot be
    // read, or is not on the volume with that serial (when known, nonzero).
    static std::unique_ptr<platform::OpenFolder> open(platform::FolderRef folder,
                                                      std::uint64_t volumeSerial = 0)
    {
        std::string native = folder->nativePath();
        const HANDLE handle = OpenWalkableFolder(native);
        if (!handle)
            return nullptr;
        if (!IsListedFile(handle, volumeSerial, 0)) {
            ::CloseHandle(handle);
            return nullptr;
        }
        auto opened = std::make_unique<Win32Folder>(handle, std::move(folder), std::move(native));
        if (!opened->readBatch() && ::GetLastError() != ERROR_NO_MORE_FILES &&
            ::GetLastError() != ERROR_FILE_NOT_FOUND)
            return nullptr; // an empty drive root has no entry at all, not even "."
        return opened;
    }

    const platform::FolderRef& folder() const override { return folder_; }

    bool nextEntry(platform::FolderEntry& entry) override
    {
        while (next_ || (!ended_ && readBatch())) {
            const auto* info = next_;
            next_ = info->NextEntryOffset ? reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(
                                                reinterpret_cast<const char*>(info) + info->NextEntryOffset)
                                          : nullptr;
            const std::wstring_view name(info->FileName, info->FileNameLength / sizeof(wchar_t));
            if (IsDotEntry(name))
                continue;
            // A reparse point's tag comes in place of the extended attributes' size.
            const DWORD tag = (info->FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ? info->EaSize : 0;
            name_ = NativeName(name);
            entry.name = name_;
            entry.kind = KindOfEntry(info->FileAttributes, tag);
            entry.fileId = static_cast<std::uint64_t>(info->FileId.QuadPart);
            entry.length.reset();
            if (entry.kind == EntryKind::ListableFile)
                entry.length = static_cast<std::uint64_t>(info->EndOfFile.QuadPart);
            return true;
        }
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
        const DWORD tag = (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ? data.dwReserved0 : 0;
        if (KindOfEntry(data.dwFileAttributes, tag) != EntryKind::ListableFile)
            return std::nullopt;
        return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    }

    std::unique_ptr<platform::OpenFolder> openSubfolder(std::string_view name) override
    {
        // Checked again at opening: the entry may have become a link since it was listed.
        if (!ListedAsWalkableFolder(native_ + std::string(name)))
            return nullptr;
        return open(platform::Folder::child(folder_, std::string(name)));
    }

private:
    // Reads the next batch of entries; false at the end or on an error
    // (GetLastError tells which).
    bool readBatch()
    {
        next_ = nullptr;
        if (!::GetFileInformationByHandleEx(handle_, FileIdBothDirectoryInfo, buffer_.data(),
                                            static_cast<DWORD>(buffer_.size() * sizeof(std::uint64_t)))) {
            ended_ = true;
            failed_ = ::GetLastError() != ERROR_NO_MORE_FILES;
            return false;
        }
        next_ = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(buffer_.data());
        return true;
    }

    HANDLE handle_;
    platform::FolderRef folder_;
    std::string native_;                // the folder's native path, ending in a backslash
    std::vector<std::uint64_t> buffer_; // aligned for the entries' 64-bit fields
    const FILE_ID_BOTH_DIR_INFO* next_ = nullptr;
    bool ended_ = false;
    bool failed_ = false; // the listing ended on an error, not at its end
    std::string name_;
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
    // The volume the drive list saw there, when it answered.
    return Win32Folder::open(platform::Folder::root(letter, std::string{letter, ':', '\\'}), drive.device);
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
        if (!ListedAsWalkableFolder(native))
            return nullptr;
        native += '\\';
    }
    return Win32Folder::open(folder);
}

} // namespace tunelode::win32
