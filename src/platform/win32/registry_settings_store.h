#pragma once

#include "platform/settings_store.h"

namespace tunelode::win32 {

// Settings in the current user's registry: key Software\<application>\<section>,
// one string value per key (HKCU\Software\Tunelode\Settings, NewPattern).
class RegistrySettingsStore : public platform::SettingsStore {
public:
    std::string read(const std::string& application, const std::string& section,
                     const std::string& key) override;
    bool write(const std::string& application, const std::string& section, const std::string& key,
               const std::string& value) override;
};

} // namespace tunelode::win32
