#pragma once

#include "platform/drive_catalog.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tunelode::win32 {

// What a drive's root tells when asked: its volume label ("" when it has
// none or was not asked) and its volume serial (0 when unknown).
struct VolumeProbe {
    std::wstring label;
    std::uint32_t serial = 0;
};

// Asks a drive's root ("C:\") for its type, label and serial; may wait on
// the drive (a network share whose server is gone, a stalled disk).
VolumeProbe ProbeVolume(const std::wstring& root);

// The logical drives as a drive list box shows them: the lower-case letter,
// the colon and the volume label in brackets ("c: [system]"), or the letter
// and colon alone when a drive has no label or no medium, or does not
// answer at once. Each entry is bound to its root ("C:\") and, when the
// drive answered, to its volume serial (the entry's device).
//
// The list of letters is the system's own and never waits. Each drive is
// asked on a thread of its own; entries() waits for the answers at most
// `bound`, then shows a drive that has not answered by its letter alone. A
// probe still waiting is left to end alone (its late answer is dropped), and
// no second probe of that drive starts until it has.
class Win32DriveCatalog : public platform::DriveCatalog {
public:
    using Probe = std::function<VolumeProbe(const std::wstring& root)>;
    static constexpr std::chrono::milliseconds kDefaultBound{50};

    explicit Win32DriveCatalog(Probe probe = ProbeVolume, std::chrono::milliseconds bound = kDefaultBound);
    ~Win32DriveCatalog() override;
    Win32DriveCatalog(const Win32DriveCatalog&) = delete;
    Win32DriveCatalog& operator=(const Win32DriveCatalog&) = delete;

    std::vector<platform::DriveEntry> entries() const override;
    std::size_t currentEntry() const override;

private:
    struct Probes; // shared with the probe threads, which may outlive the catalog

    Probe probe_;
    std::chrono::milliseconds bound_;
    std::shared_ptr<Probes> probes_;
};

} // namespace tunelode::win32
