#include "platform/win32/mci_player.h"

#include "platform/win32/wide_text.h"

#include <mmsystem.h>

#include <cwctype>

namespace tunelode::win32 {

namespace {

// The MCI device type for a file name's extension; empty lets MCI choose.
std::wstring DeviceTypeOf(const std::wstring& path)
{
    const std::size_t dot = path.find_last_of(L".\\");
    if (dot == std::wstring::npos || path[dot] != L'.')
        return {};
    std::wstring extension = path.substr(dot + 1);
    for (wchar_t& c : extension)
        c = static_cast<wchar_t>(std::towlower(c));
    if (extension == L"mp3" || extension == L"wma")
        return L"mpegvideo";
    if (extension == L"wav")
        return L"waveaudio";
    if (extension == L"mid" || extension == L"midi" || extension == L"rmi")
        return L"sequencer";
    return {};
}

// Whether the path names a regular file on a disk, looked at without
// following a link at its name. MCI is given only such a file: on a pipe it
// would wait for a writer, and a device, a folder or a link (a reparse point)
// is nothing to play. The look asks for no read access and shares the file
// every way, so it neither waits nor keeps anyone else out.
bool IsRegularDiskFile(const std::wstring& path)
{
    const HANDLE file = ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool regular = ::GetFileType(file) == FILE_TYPE_DISK && ::GetFileInformationByHandle(file, &info) &&
                         (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT |
                                                   FILE_ATTRIBUTE_DEVICE)) == 0;
    ::CloseHandle(file);
    return regular;
}

bool Send(const std::wstring& command) { return ::mciSendStringW(command.c_str(), nullptr, 0, nullptr) == 0; }

} // namespace

MciPlayer::MciPlayer()
{
    static unsigned next = 0; // every player its own device alias
    alias_ = L"tunelode" + std::to_wstring(++next);
}

void MciPlayer::setFileName(const std::string& nativePath)
{
    if (released_)
        return;
    fileName_ = nativePath;
    closeDevice();
    const std::wstring path = Widen(nativePath);
    if (!IsRegularDiskFile(path))
        return;
    const std::wstring type = DeviceTypeOf(path);
    open_ = Send(L"open \"" + path + L"\"" + (type.empty() ? L"" : L" type " + type) + L" alias " + alias_);
    if (open_)
        Send(L"play " + alias_ + L" from 0");
}

void MciPlayer::release()
{
    closeDevice();
    released_ = true;
}

void MciPlayer::closeDevice()
{
    if (!open_)
        return;
    Send(L"close " + alias_);
    open_ = false;
}

} // namespace tunelode::win32
