/*
 * Reads and writes one per-user setting through the given store, always under the same
 * application, section and key.
 */
#include "scan/new_pattern.h"

namespace tunelode::scan {

namespace {
// Both functions share these three names, so a written value is read back only while they match.
const std::string kApplication = "Tunelode";
const std::string kSection = "Settings";
const std::string kKey = "NewPattern";
} // namespace

std::string ReadNewPattern(platform::SettingsStore& store)
{
    return store.read(kApplication, kSection, kKey);
}

void WriteNewPattern(platform::SettingsStore& store, const std::string& value)
{
    store.write(kApplication, kSection, kKey, value);
}

} // namespace tunelode::scan
