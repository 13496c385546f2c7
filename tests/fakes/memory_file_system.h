#pragma once

#include "platform/file_system.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tunelode::fakes {

// A file system held in memory, under the test's control: drives, folders and
// files in the order they are added (which is the order a folder yields
// them), hidden and other entries a walk must pass over, and failures.
//
// Paths are relative to a drive's root and "/"-separated ("Music/Rock/c.mp3";
// "" is the root). Missing folders on the way are made when first named.
// Native paths are "c:/" and "c:/Music/". Reading it from several threads at
// once is safe once it is set up. Calls can be made to wait (until the test
// releases them) or to take time, as on a drive that answers late or never.
// A file's number (fileId) is its place among the files made, from 1.
class MemoryFileSystem : public platform::FileSystemService {
public:
    enum class Visibility { Normal, Hidden };

    MemoryFileSystem();
    ~MemoryFileSystem() override;

    void addFolder(std::string_view drive, std::string_view path);
    void addFile(std::string_view drive, std::string_view path, std::uint64_t length,
                 Visibility visibility = Visibility::Normal);
    // A link, device or other entry that is neither a file nor a folder.
    void addOther(std::string_view drive, std::string_view path);

    // The folder cannot be opened (for the root: the drive cannot).
    void failOpen(std::string_view drive, std::string_view path);
    // Reading the folder fails (an I/O error) after it has yielded `count` entries.
    void failReadAfter(std::string_view drive, std::string_view path, std::size_t count);
    // The file's length cannot be read.
    void failLength(std::string_view drive, std::string_view path);

    // Opening the folder (for the root: the drive) waits until release().
    void holdOpen(std::string_view drive, std::string_view path);
    // Reading the folder's entry number `index` (from 0) waits until release().
    void holdEntry(std::string_view drive, std::string_view path, std::size_t index);
    // Lets every call held go on, now and from now on.
    void release();
    // Calls waiting at a hold right now, and calls under way (held or not).
    int heldCount() const;
    int callsUnderWay() const { return callsUnderWay_; }
    // Opening a folder takes `delay`; opening the one at `path` takes `slow`.
    void delayOpens(std::chrono::microseconds delay) { openDelay_ = delay; }
    void delayOpen(std::string_view drive, std::string_view path, std::chrono::microseconds slow);
    // The most folders being opened at once since the last call.
    int takeMostOpeningAtOnce();

    // Folders open right now: each walk must close what it opens.
    int openFolderCount() const { return openFolders_; }
    // Folders opened again from their drive's root.
    int reopenCount() const { return reopens_; }
    // Folders opened so far, and of those how many by another thread than
    // the one that made the file system.
    int openedCount() const { return opened_; }
    int openedElsewhereCount() const { return openedElsewhere_; }
    void setMaxKeptFolders(std::size_t count) { maxKeptFolders_ = count; }

    // The drive list's entry for a drive ("c:" or "C:"), rooted at its native root.
    static platform::DriveEntry driveEntry(std::string_view drive);

    // The drive named by the entry's letter, when the entry's root is that
    // drive's native root ("c:/"); any other root stands for a drive gone.
    std::unique_ptr<platform::OpenFolder> openDrive(const platform::DriveEntry& entry) override;
    std::unique_ptr<platform::OpenFolder> reopen(const platform::DriveEntry& entry,
                                                 const platform::FolderRef& folder) override;
    std::size_t maxKeptFolders() const override { return maxKeptFolders_; }

    struct Node;

private:
    class Folder;

    Node& node(std::string_view drive, std::string_view path, platform::EntryKind kind);
    Node& root(std::string_view drive);
    // What every call to open `node` does first: wait at a hold, take time.
    void opening(const Node& node);
    void waitWhileHeld();

    struct CallUnderWay;

    std::map<char, std::unique_ptr<Node>> drives_;
    std::atomic<int> openFolders_{0};
    std::atomic<int> reopens_{0};
    std::atomic<int> opened_{0};
    std::atomic<int> openedElsewhere_{0};
    std::thread::id owner_ = std::this_thread::get_id();
    std::size_t maxKeptFolders_ = 64;
    std::uint64_t filesMade_ = 0;
    std::atomic<int> callsUnderWay_{0};
    std::chrono::microseconds openDelay_{0};
    mutable std::mutex holdMutex_;
    std::condition_variable released_;
    bool releasedAll_ = false;
    int held_ = 0;
    int openingNow_ = 0;
    int mostOpeningAtOnce_ = 0;
};

} // namespace tunelode::fakes
