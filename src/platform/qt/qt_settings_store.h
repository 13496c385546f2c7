#pragma once

#include "platform/settings_store.h"

#include <map>
#include <string>
#include <tuple>

namespace tunelode::qt {

// Settings in QSettings per user: organisation "Tunelode", the application
// name as given, the section as a group. Every value written in this run is
// also kept in memory and read from there, so a store that cannot be written
// to disk still gives back what was written.
class QtSettingsStore : public platform::SettingsStore {
public:
    std::string read(const std::string& application, const std::string& section,
                     const std::string& key) override;
    void write(const std::string& application, const std::string& section, const std::string& key,
               const std::string& value) override;

    // Writes every value of this run to disk again: each write is synced at
    // once, so this only matters when an earlier write could not get through.
    void flush();

private:
    using Place = std::tuple<std::string, std::string, std::string>;
    std::map<Place, std::string> writtenThisRun_;
};

} // namespace tunelode::qt
