/*
 * Puts an in-memory layer in front of the store, keyed by application, section and key, that holds
 * only the values the store refused.
 */
#include "rules/memory_fallback_settings.h"

namespace tunelode::rules {

std::string MemoryFallbackSettings::read(const std::string& application, const std::string& section,
                                         const std::string& key)
{
    // A refused value shadows whatever the store holds for that key.
    if (const auto refused = refused_.find({application, section, key}); refused != refused_.end())
        return refused->second;
    return store_.read(application, section, key);
}

bool MemoryFallbackSettings::write(const std::string& application, const std::string& section,
                                   const std::string& key, const std::string& value)
{
    if (store_.write(application, section, key, value)) {
        // A write the store takes drops the value held in memory, so later reads go to the store
        // again.
        refused_.erase({application, section, key});
        return true;
    }
    refused_[{application, section, key}] = value;
    return false;
}

} // namespace tunelode::rules
