#pragma once

#include <string>

namespace tunelode::platform {

// The per-user settings store.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or "" when nothing is stored under that key.
    virtual std::string read(const std::string& application, const std::string& section,
                             const std::string& key) = 0;
    // Stores the text. A value written in this run reads back in this run even
    // when the store cannot keep it on disk.
    virtual void write(const std::string& application, const std::string& section, const std::string& key,
                       const std::string& value) = 0;
};

} // namespace tunelode::platform
