#include "platform/win32/win32_drive_catalog.h"

#include "platform/win32/wide_text.h"

#include <windows.h>

#include <cwctype>

namespace tunelode::win32 {

namespace {

std::vector<std::wstring> LogicalDriveRoots()
{
    std::wstring buffer(::GetLogicalDriveStringsW(0, nullptr), L'\0');
    buffer.resize(::GetLogicalDriveStringsW(static_cast<DWORD>(buffer.size()), buffer.data()));
    std::vector<std::wstring> roots; // "C:\", each ended by a zero
    for (std::size_t start = 0; start < buffer.size();) {
        const std::size_t end = buffer.find(L'\0', start);
        roots.push_back(buffer.substr(start, end - start));
        start = end == std::wstring::npos ? buffer.size() : end + 1;
    }
    return roots;
}

std::wstring VolumeLabel(const std::wstring& root)
{
    const UINT driveType = ::GetDriveTypeW(root.c_str());
    if (driveType == DRIVE_REMOVABLE || driveType == DRIVE_CDROM)
        return {}; // asking an empty drive for its label can stall
    wchar_t label[MAX_PATH + 1] = {};
    if (!::GetVolumeInformationW(root.c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0))
        return {};
    return label;
}

} // namespace

std::vector<platform::DriveEntry> Win32DriveCatalog::entries() const
{
    const UINT oldMode = ::SetErrorMode(SEM_FAILCRITICALERRORS);
    std::vector<platform::DriveEntry> entries;
    for (const std::wstring& root : LogicalDriveRoots()) {
        std::wstring text{static_cast<wchar_t>(std::towlower(root[0])), L':'};
        const std::wstring label = VolumeLabel(root);
        if (!label.empty())
            text += L" [" + label + L"]";
        entries.push_back({Narrow(text), Narrow(root)});
    }
    ::SetErrorMode(oldMode);
    return entries;
}

std::size_t Win32DriveCatalog::currentEntry() const
{
    wchar_t folder[MAX_PATH + 1] = {};
    const DWORD length = ::GetCurrentDirectoryW(MAX_PATH + 1, folder);
    if (length < 2 || folder[1] != L':')
        return 0; // a network path or an over-long one: the first drive
    const std::vector<std::wstring> roots = LogicalDriveRoots();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (std::towlower(roots[i][0]) == std::towlower(folder[0]))
            return i;
    }
    return 0;
}

} // namespace tunelode::win32
