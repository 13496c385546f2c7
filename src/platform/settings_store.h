#pragma once

#include <string>

namespace tunelode::platform {

// Threads: everything declared here is used on the user-interface thread only.

// The per-user settings store. Both calls return in a bounded time whatever
// the store holds (a stale lock, a huge or odd file, a refused write).
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or "" when nothing is stored under that key or the
    // store cannot be read.
    virtual std::string read(const std::string& application, const std::string& section,
                             const std::string& key) = 0;
    // Stores the text at once. False when the store did not take it.
    virtual bool write(const std::string& application, const std::string& section, const std::string& key,
                       const std::string& value) = 0;
};

} // namespace tunelode::platform
