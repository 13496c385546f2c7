#pragma once

#include "platform/settings_store.h"

#include <map>
#include <string>
#include <tuple>

namespace tunelode::rules {

// The settings as the program sees them. Reads and writes go to the store
// when the program makes them. A write the store refuses is kept in memory
// and read back from there for the rest of the run, so the value written in
// this run is the value read in this run; a later write of the same key that
// the store takes ends the stand-in. Nothing is ever written later on the
// program's behalf.
class MemoryFallbackSettings : public platform::SettingsStore {
public:
    explicit MemoryFallbackSettings(platform::SettingsStore& store) : store_(store) {}

    std::string read(const std::string& application, const std::string& section,
                     const std::string& key) override;
    // True when the store took the value; false when only memory holds it.
    bool write(const std::string& application, const std::string& section, const std::string& key,
               const std::string& value) override;

private:
    platform::SettingsStore& store_;
    std::map<std::tuple<std::string, std::string, std::string>, std::string> refused_;
};

} // namespace tunelode::rules
