#pragma once

#include "platform/collator.h"
#include "platform/drive_catalog.h"
#include "platform/file_actions.h"
#include "platform/settings_store.h"

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace tunelode::fakes {

class FakeSettings : public platform::SettingsStore {
public:
    std::string read(const std::string& application, const std::string& section,
                     const std::string& key) override
    {
        auto it = values_.find(application + "/" + section + "/" + key);
        return it == values_.end() ? std::string() : it->second;
    }
    bool write(const std::string& application, const std::string& section, const std::string& key,
               const std::string& value) override
    {
        ++writes_;
        if (refuseWrites_)
            return false;
        values_[application + "/" + section + "/" + key] = value;
        return true;
    }
    std::string newPattern() { return read("Tunelode", "Settings", "NewPattern"); }
    void setNewPattern(const std::string& value) { values_["Tunelode/Settings/NewPattern"] = value; }

    std::map<std::string, std::string> values_;
    int writes_ = 0;
    bool refuseWrites_ = false;
};

// Drives whose roots are MemoryFileSystem's native roots ("c:/").
class FakeDrives : public platform::DriveCatalog {
public:
    std::vector<platform::DriveEntry> entries() const override { return entries_; }
    std::size_t currentEntry() const override { return current_; }
    std::vector<platform::DriveEntry> entries_ = {{"c: [/]", "c:/"}, {"d: [/media/music]", "d:/"}};
    std::size_t current_ = 0;
};

// Files by native path (the drive's root and the path below it), with their
// attribute sets. Called from other threads: a test reads what it recorded
// once the call's result has been handed back. A held delete waits until
// the test lets it go on.
class FakeFileActions : public platform::FileActions {
public:
    bool deleteFile(const platform::FileLocation& file) override
    {
        {
            std::unique_lock lock(holdMutex_);
            ++deletesStarted_;
            holdChanged_.notify_all();
            holdChanged_.wait(lock, [this] { return !held_; });
        }
        const std::string nativePath = file.drive.root + file.below;
        deleteCalls_.push_back(nativePath);
        auto it = files_.find(nativePath);
        if (it == files_.end() || (it->second & platform::FileAttribute::ReadOnly))
            return false;
        files_.erase(it);
        return true;
    }
    std::optional<std::uint32_t> attributes(const platform::FileLocation& file) override
    {
        auto it = files_.find(file.drive.root + file.below);
        if (it == files_.end())
            return std::nullopt;
        return it->second;
    }
    void hold()
    {
        const std::lock_guard lock(holdMutex_);
        held_ = true;
    }
    void letGo()
    {
        const std::lock_guard lock(holdMutex_);
        held_ = false;
        holdChanged_.notify_all();
    }
    // Waits until `count` deletes have started, at most `limit`.
    bool waitForDeletes(int count, std::chrono::milliseconds limit = std::chrono::seconds(60))
    {
        std::unique_lock lock(holdMutex_);
        return holdChanged_.wait_for(lock, limit, [&] { return deletesStarted_ >= count; });
    }
    std::map<std::string, std::uint32_t> files_;
    std::vector<std::string> deleteCalls_;

private:
    std::mutex holdMutex_;
    std::condition_variable holdChanged_;
    bool held_ = false;
    int deletesStarted_ = 0;
};

// Orders ASCII text without regard to case.
class FakeCollator : public platform::Collator {
public:
    std::string sortKey(std::string_view text) const override
    {
        std::string key(text);
        for (char& c : key)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return key;
    }
};

} // namespace tunelode::fakes
