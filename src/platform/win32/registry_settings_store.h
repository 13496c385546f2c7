#pragma once

#include "platform/settings_store.h"

#include <map>
#include <tuple>

namespace tunelode::win32 {

// Settings in the current user's registry: key Software\<application>\<section>,
// one string value per key (HKCU\Software\Tunelode\Settings, NewPattern).
// Values written in this run are also kept in memory, so they read back even
// when the registry refuses the write.
class RegistrySettingsStore : public platform::SettingsStore {
public:
    std::string read(const std::string& application, const std::string& section,
                     const std::string& key) override;
    void write(const std::string& application, const std::string& section, const std::string& key,
               const std::string& value) override;

private:
    std::map<std::tuple<std::string, std::string, std::string>, std::string> written_;
};

} // namespace tunelode::win32
