#include "platform/win32/win32_drive_catalog.h"

#include "platform/win32/wide_text.h"
#include "rules/spare_threads.h"

#include <windows.h>

#include <condition_variable>
#include <cwctype>
#include <map>
#include <mutex>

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

} // namespace

VolumeProbe ProbeVolume(const std::wstring& root)
{
    // No "insert a disk" box for a drive without a medium, on this thread only.
    ::SetThreadErrorMode(SEM_FAILCRITICALERRORS, nullptr);
    const UINT driveType = ::GetDriveTypeW(root.c_str());
    if (driveType == DRIVE_REMOVABLE || driveType == DRIVE_CDROM)
        return {}; // asking a floppy or disc drive would spin it up, or wait for a medium
    wchar_t label[MAX_PATH + 1] = {};
    DWORD serial = 0;
    if (!::GetVolumeInformationW(root.c_str(), label, MAX_PATH + 1, &serial, nullptr, nullptr, nullptr, 0))
        return {};
    return {label, serial};
}

struct Win32DriveCatalog::Probes {
    struct Answer {
        bool running = false; // a probe of the drive has not returned yet
        std::uint64_t round = 0;
        VolumeProbe probe;
    };
    std::mutex mutex;
    std::condition_variable answered;
    std::map<std::wstring, Answer> byRoot;
    std::uint64_t round = 0; // one per entries(); an answer counts for the round that asked
};

Win32DriveCatalog::Win32DriveCatalog(Probe probe, std::chrono::milliseconds bound)
    : probe_(std::move(probe)), bound_(bound), probes_(std::make_shared<Probes>())
{
}

Win32DriveCatalog::~Win32DriveCatalog() = default;

std::vector<platform::DriveEntry> Win32DriveCatalog::entries() const
{
    const std::vector<std::wstring> roots = LogicalDriveRoots();
    std::unique_lock lock(probes_->mutex);
    const std::uint64_t round = ++probes_->round;
    std::vector<const std::wstring*> asked;
    for (const std::wstring& root : roots) {
        Probes::Answer& answer = probes_->byRoot[root];
        if (answer.running)
            continue; // still waiting on the drive since an earlier round
        answer.running = true;
        asked.push_back(&root);
        rules::RunOnSpareThread([probes = probes_, probe = probe_, root, round] {
            VolumeProbe found = probe(root);
            const std::lock_guard guard(probes->mutex);
            probes->byRoot[root] = {false, round, std::move(found)};
            probes->answered.notify_all();
        });
    }
    const auto allAnswered = [&] {
        for (const std::wstring* root : asked) {
            if (probes_->byRoot[*root].running)
                return false;
        }
        return true;
    };
    probes_->answered.wait_for(lock, bound_, allAnswered);

    std::vector<platform::DriveEntry> entries;
    for (const std::wstring& root : roots) {
        const Probes::Answer& answer = probes_->byRoot[root];
        const bool known = !answer.running && answer.round == round;
        std::wstring text{static_cast<wchar_t>(std::towlower(root[0])), L':'};
        if (known && !answer.probe.label.empty())
            text += L" [" + answer.probe.label + L"]";
        entries.push_back({Narrow(text), Narrow(root), 0, known ? answer.probe.serial : 0u});
    }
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
