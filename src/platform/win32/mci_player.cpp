#include "platform/win32/mci_player.h"

#include "platform/win32/drive_path.h"
#include "platform/win32/extended_path.h"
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

// Whether the open file is a regular file on a disk. MCI is given only such
// a file: on a pipe it would wait for a writer, and a device, a folder or a
// link (a reparse point) is nothing to play.
bool IsRegularDiskFile(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION info{};
    return ::GetFileType(file) == FILE_TYPE_DISK && ::GetFileInformationByHandle(file, &info) &&
           (info.dwFileAttributes &
            (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) == 0;
}

// The name MCI opens the file by. MCI takes no path of MAX_PATH characters
// or more, and its wave device (mmio) no "\\?\" path either, so a longer
// path is given in its short form when that is short enough; empty when
// there is none.
std::wstring MciNameOf(const std::string& drivePath)
{
    const std::wstring path = Widen(drivePath);
    if (path.size() < MAX_PATH)
        return path;
    const std::wstring extended = ExtendedPath(drivePath);
    std::wstring shortPath(extended.size() + 1, L'\0');
    const DWORD length = ::GetShortPathNameW(extended.c_str(), shortPath.data(), DWORD(shortPath.size()));
    if (length == 0 || length >= shortPath.size())
        return {};
    shortPath.resize(length);
    const std::wstring prefix = L"\\\\?\\";
    if (shortPath.starts_with(prefix))
        shortPath.erase(0, prefix.size());
    return shortPath.size() < MAX_PATH ? shortPath : std::wstring();
}

bool Send(const std::wstring& command) { return ::mciSendStringW(command.c_str(), nullptr, 0, nullptr) == 0; }

} // namespace

MciPlayer::MciPlayer()
{
    static unsigned next = 0; // every player its own device alias
    alias_ = L"tunelode" + std::to_wstring(++next);
}

void MciPlayer::setFileName(const platform::FileLocation& file)
{
    if (released_)
        return;
    file_ = file;
    closeDevice();
    const HeldPath way(file.drive.root, file.below);
    const HANDLE held = way.hold();
    if (!held)
        return;
    const std::wstring name = IsRegularDiskFile(held) ? MciNameOf(way.path()) : std::wstring();
    if (!name.empty()) {
        const std::wstring type = DeviceTypeOf(Widen(file.below));
        open_ =
            Send(L"open \"" + name + L"\"" + (type.empty() ? L"" : L" type " + type) + L" alias " + alias_);
    }
    ::CloseHandle(held);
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
