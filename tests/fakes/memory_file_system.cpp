/*
 * Builds per-drive trees of Node values in memory and serves them as Folder readers that yield a
 * node's children in the order they were added. Every setup call goes through node(), which makes
 * missing path components; the tree takes no lock, so setup must finish before walks begin.
 * openDrive, reopen and openSubfolder all pass through opening(), which counts concurrent opens
 * under holdMutex_, waits at holds until release() and sleeps for delays. Counters are atomics
 * shared by every Folder, and each Folder keeps a reference back to this file system.
 */
#include "tests/fakes/memory_file_system.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>
#include <thread>
#include <utility>

namespace tunelode::fakes {

using platform::EntryKind;

// One drive root, folder, file or other entry; the fields after fileId are switches the setters
// turn on, and the max values mean never.
struct MemoryFileSystem::Node {
    std::string name;
    EntryKind kind = EntryKind::Subfolder;
    std::uint64_t length = 0;
    std::uint64_t fileId = 0;
    bool failOpen = false;
    bool holdOpen = false;
    std::size_t holdEntry = std::numeric_limits<std::size_t>::max();
    std::chrono::microseconds openDelay{0};
    bool failLength = false;
    std::size_t failReadAfter = std::numeric_limits<std::size_t>::max();
    std::vector<std::unique_ptr<Node>> children;

    Node* child(std::string_view childName)
    {
        for (auto& c : children) {
            if (c->name == childName) {
                return c.get();
            }
        }
        return nullptr;
    }
};

// Counts a call while it runs.
struct MemoryFileSystem::CallUnderWay {
    // Increments on construction and decrements on destruction, so callsUnderWay_ equals the calls
    // in progress; copying is deleted so the pair is never doubled.
    explicit CallUnderWay(MemoryFileSystem& fs) : fs_(fs) { ++fs_.callsUnderWay_; }
    ~CallUnderWay() { --fs_.callsUnderWay_; }
    CallUnderWay(const CallUnderWay&) = delete;
    CallUnderWay& operator=(const CallUnderWay&) = delete;
    MemoryFileSystem& fs_;
};

class MemoryFileSystem::Folder : public platform::OpenFolder {
public:
    // Counts as open until destroyed and as opened for good; owner_ is the thread that constructed
    // the file system.
    Folder(MemoryFileSystem& fs, Node& node, platform::FolderRef folder)
        : fs_(fs), node_(node), folder_(std::move(folder))
    {
        ++fs_.openFolders_;
        ++fs_.opened_;
        if (std::this_thread::get_id() != fs_.owner_)
            ++fs_.openedElsewhere_;
    }
    ~Folder() override { --fs_.openFolders_; }

    const platform::FolderRef& folder() const override { return folder_; }

    bool nextEntry(platform::FolderEntry& entry) override
    {
        const CallUnderWay call(fs_);
        // The hold is checked before the end test, so a hold at an index equal to the child count
        // holds the call that reports the end.
        if (next_ == node_.holdEntry)
            fs_.waitWhileHeld();
        // next_ stops advancing once false is returned. With failReadAfter 2 and five children,
        // entries 0 and 1 come back and the third call sets failed_; with three children and
        // failReadAfter 3, the fourth call sets it.
        if (next_ >= node_.children.size() || next_ >= node_.failReadAfter) {
            failed_ = next_ >= node_.failReadAfter;
            return false;
        }
        const Node& child = *node_.children[next_++];
        entry.name = child.name;
        entry.kind = child.kind;
        entry.fileId = child.fileId;
        return true;
    }

    bool readFailed() const override { return failed_; }

    // Not counted as a call, held or delayed; a hidden file, other entry, folder or failLength
    // file gives no length.
    std::optional<std::uint64_t> fileLength(std::string_view name) override
    {
        const Node* file = node_.child(name);
        if (!file || file->kind != EntryKind::ListableFile || file->failLength) {
            return std::nullopt;
        }
        return file->length;
    }

    std::unique_ptr<platform::OpenFolder> openSubfolder(std::string_view name) override
    {
        const CallUnderWay call(fs_);
        Node* sub = node_.child(name);
        // opening() runs for any child found, even a file or a failOpen folder, so holds and
        // delays also apply to opens that fail.
        if (sub)
            fs_.opening(*sub);
        if (!sub || sub->kind != EntryKind::Subfolder || sub->failOpen) {
            return nullptr;
        }
        return std::make_unique<Folder>(fs_, *sub, platform::Folder::child(folder_, sub->name));
    }

private:
    MemoryFileSystem& fs_;
    Node& node_;
    platform::FolderRef folder_;
    std::size_t next_ = 0;
    bool failed_ = false;
};

MemoryFileSystem::MemoryFileSystem() = default;
MemoryFileSystem::~MemoryFileSystem() = default;

void MemoryFileSystem::addFolder(std::string_view drive, std::string_view path)
{
    node(drive, path, EntryKind::Subfolder);
}

void MemoryFileSystem::addFile(std::string_view drive, std::string_view path, std::uint64_t length,
                               Visibility visibility)
{
    Node& file =
        node(drive, path, visibility == Visibility::Normal ? EntryKind::ListableFile : EntryKind::Other);
    file.length = length;
    // Ids run 1, 2, 3 in call order; re-adding a path keeps its kind but gives it a new id and
    // length.
    file.fileId = ++filesMade_;
}

void MemoryFileSystem::addOther(std::string_view drive, std::string_view path)
{
    node(drive, path, EntryKind::Other);
}

void MemoryFileSystem::failOpen(std::string_view drive, std::string_view path)
{
    node(drive, path, EntryKind::Subfolder).failOpen = true;
}

void MemoryFileSystem::failReadAfter(std::string_view drive, std::string_view path, std::size_t count)
{
    node(drive, path, EntryKind::Subfolder).failReadAfter = count;
}

void MemoryFileSystem::holdOpen(std::string_view drive, std::string_view path)
{
    node(drive, path, EntryKind::Subfolder).holdOpen = true;
}

void MemoryFileSystem::holdEntry(std::string_view drive, std::string_view path, std::size_t index)
{
    node(drive, path, EntryKind::Subfolder).holdEntry = index;
}

void MemoryFileSystem::release()
{
    const std::lock_guard<std::mutex> lock(holdMutex_);
    // Never reset, so every later hold passes at once.
    releasedAll_ = true;
    released_.notify_all();
}

int MemoryFileSystem::heldCount() const
{
    const std::lock_guard<std::mutex> lock(holdMutex_);
    return held_;
}

void MemoryFileSystem::delayOpen(std::string_view drive, std::string_view path,
                                 std::chrono::microseconds slow)
{
    node(drive, path, EntryKind::Subfolder).openDelay = slow;
}

void MemoryFileSystem::opening(const Node& node)
{
    {
        const std::lock_guard<std::mutex> lock(holdMutex_);
        // The count rises before any wait or sleep, so held and delayed opens count toward the
        // maximum; the lock is dropped meanwhile so other threads can enter.
        mostOpeningAtOnce_ = std::max(mostOpeningAtOnce_, ++openingNow_);
    }
    if (node.holdOpen)
        waitWhileHeld();
    // A folder's own delay wins when nonzero: with delayOpens of 1 ms and 50 ms on one folder,
    // that folder takes 50 ms and the rest 1 ms.
    const std::chrono::microseconds delay = node.openDelay.count() ? node.openDelay : openDelay_;
    if (delay.count())
        std::this_thread::sleep_for(delay);
    const std::lock_guard<std::mutex> lock(holdMutex_);
    --openingNow_;
}

int MemoryFileSystem::takeMostOpeningAtOnce()
{
    const std::lock_guard<std::mutex> lock(holdMutex_);
    // Resets the maximum to the opens still in progress rather than zero, so those count in the
    // next reading too.
    return std::exchange(mostOpeningAtOnce_, openingNow_);
}

void MemoryFileSystem::waitWhileHeld()
{
    std::unique_lock<std::mutex> lock(holdMutex_);
    ++held_;
    // The predicate returns at once after release() and covers spurious wakeups; held_ stays
    // raised for the whole wait.
    released_.wait(lock, [this] { return releasedAll_; });
    --held_;
}

void MemoryFileSystem::failLength(std::string_view drive, std::string_view path)
{
    node(drive, path, EntryKind::ListableFile).failLength = true;
}

platform::DriveEntry MemoryFileSystem::driveEntry(std::string_view drive)
{
    const auto letter = static_cast<char>(std::tolower(static_cast<unsigned char>(drive.at(0))));
    return {std::string(drive), std::string{letter, ':', '/'}};
}

std::unique_ptr<platform::OpenFolder> MemoryFileSystem::openDrive(const platform::DriveEntry& entry)
{
    // Text shorter than two characters or without a colon, or a root other than the lowercased
    // letter plus ":/", returns before any hold or delay applies.
    const std::string_view drive = std::string_view(entry.text).substr(0, 2);
    if (drive.size() != 2 || drive[1] != ':') {
        return nullptr;
    }
    const auto letter = static_cast<char>(std::tolower(static_cast<unsigned char>(drive[0])));
    if (entry.root != std::string{letter, ':', '/'}) {
        return nullptr;
    }
    const CallUnderWay call(*this);
    const auto found = drives_.find(letter);
    // A drive never added yields nullptr without opening(); a failOpen root still waits and sleeps
    // first.
    if (found != drives_.end())
        opening(*found->second);
    if (found == drives_.end() || found->second->failOpen) {
        return nullptr;
    }
    return std::make_unique<Folder>(*this, *found->second,
                                    platform::Folder::root(letter, std::string{letter, ':', '/'}));
}

std::unique_ptr<platform::OpenFolder> MemoryFileSystem::reopen(const platform::DriveEntry& entry,
                                                               const platform::FolderRef& folder)
{
    ++reopens_;
    // The drive's Folder is dropped at once, so openFolderCount is unchanged, but openedCount
    // rises and the drive's holds and delays apply.
    if (!openDrive(entry)) {
        return nullptr;
    }
    const std::vector<const platform::Folder*> chain = folder->chain();
    // The key is the first character of the chain's first folder name, looked up without
    // lowercasing.
    const auto found = drives_.find(chain.front()->name().front());
    if (found == drives_.end() || found->second->failOpen) {
        return nullptr;
    }
    Node* node = found->second.get();
    // Folders between root and target are checked but not passed through opening(), and the root's
    // opening() already ran inside openDrive, so only the target's hold and delay apply here.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        node = node->child(chain[i]->name());
        if (!node || node->kind != EntryKind::Subfolder || node->failOpen) {
            return nullptr;
        }
    }
    const CallUnderWay call(*this);
    if (chain.size() > 1)
        opening(*node);
    return std::make_unique<Folder>(*this, *node, folder);
}

MemoryFileSystem::Node& MemoryFileSystem::root(std::string_view drive)
{
    const auto letter = static_cast<char>(std::tolower(static_cast<unsigned char>(drive.at(0))));
    // Lowercasing makes "C" and "c" share one tree; a letter's root is made empty on first use.
    std::unique_ptr<Node>& slot = drives_[letter];
    if (!slot) {
        slot = std::make_unique<Node>();
    }
    return *slot;
}

// Finds or makes the node at `path`; the last component gets `kind` when made.
MemoryFileSystem::Node& MemoryFileSystem::node(std::string_view drive, std::string_view path, EntryKind kind)
{
    Node* current = &root(drive);
    // "Music/Rock/c.mp3" gives Music and Rock made as folders and c.mp3 made with `kind`; an empty
    // path returns the root itself, and existing nodes keep their kind.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        Node* next = current->child(part);
        if (!next) {
            current->children.push_back(std::make_unique<Node>());
            next = current->children.back().get();
            next->name = std::string(part);
            next->kind = path.empty() ? kind : EntryKind::Subfolder;
        }
        if (!path.empty() && next->kind != EntryKind::Subfolder) {
            throw std::logic_error("not a folder: " + next->name);
        }
        current = next;
    }
    return *current;
}

} // namespace tunelode::fakes
