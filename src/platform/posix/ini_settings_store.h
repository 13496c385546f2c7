#pragma once

#include "platform/settings_store.h"

#include <cstddef>
#include <map>
#include <string>

namespace tunelode::posix {

// Settings in one INI file per application, `<folder>/<application>.conf`, in
// the form QSettings uses, so files it wrote still read. No lock is taken:
// a write replaces the whole file at once (a new file renamed over the old),
// so a reader sees the old file or the new one, never half of one, and a
// stale lock left by another program cannot hold anything up.
//
// A file that is not a regular file, or larger than kMaxFileBytes, is
// unreadable: it reads as nothing stored, and writes leave it untouched
// (they return false). Opening never waits on a pipe or device.
class IniSettingsStore : public platform::SettingsStore {
public:
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    explicit IniSettingsStore(std::string folder) : folder_(std::move(folder)) {}

    // Reads the file once per call.
    std::string read(const std::string& application, const std::string& section,
                     const std::string& key) override;
    // Builds on the text of the last read of that file, without reading it again.
    bool write(const std::string& application, const std::string& section, const std::string& key,
               const std::string& value) override;

private:
    struct Contents {
        bool readable = false;
        std::string text;
    };
    Contents load(const std::string& path);
    bool replace(const std::string& linkOrPath, const std::string& text);

    std::string folder_;
    std::map<std::string, Contents> lastRead_; // by file path
};

} // namespace tunelode::posix
