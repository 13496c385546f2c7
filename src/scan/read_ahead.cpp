#include "scan/read_ahead.h"

#include "scan/wildcard.h"

#include <optional>

namespace tunelode::scan {

// The pattern one thread matches names with, compiled again when it changes.
struct ReadAhead::Matcher {
    std::string text;
    std::optional<WildcardPattern> pattern;

    const WildcardPattern& patternFor(const std::string& wanted)
    {
        if (!pattern || text != wanted) {
            pattern.emplace(wanted);
            text = wanted;
        }
        return *pattern;
    }
};

ReadAhead::ReadAhead(platform::FileSystemService& fileSystem, platform::DriveEntry drive,
                     std::unique_ptr<platform::OpenFolder> root, std::string patternText, unsigned workers)
    : fileSystem_(fileSystem), drive_(std::move(drive)), patternText_(std::move(patternText)),
      maxKeptOpen_(fileSystem.maxKeptFolders()), ownMatcher_(std::make_unique<Matcher>()),
      workerCount_(workers)
{
    Node& node = order_.emplace_back();
    node.open = std::move(root);
    workers_.reserve(workers);
    for (unsigned i = 0; i < workers; ++i)
        workers_.emplace_back([this] { work(); });
}

ReadAhead::~ReadAhead()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    workReady_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
    order_.clear(); // closes the folders kept open, while the count of them still stands
}

void ReadAhead::setPattern(const std::string& text)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    patternText_ = text;
}

std::unique_ptr<FolderListing> ReadAhead::next()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (order_.empty())
            return nullptr;
        Node& front = order_.front();
        if (front.state == State::Done)
            break;
        if (front.state == State::Pending) { // no worker has started it: read it here
            front.state = State::Reading;
            const std::string patternText = patternText_;
            lock.unlock();
            std::shared_ptr<platform::OpenFolder> kept = read(front, *ownMatcher_, patternText);
            lock.lock();
            finish(order_.begin(), std::move(kept));
            break;
        }
        listingReady_.wait(lock);
    }
    Node& front = order_.front();
    std::unique_ptr<FolderListing> listing = std::move(front.listing);
    aheadBytes_ -= front.bytes;
    if (front.counted)
        --aheadFolders_;
    order_.pop_front();
    const bool resume = full_ && belowResumeMark();
    if (resume)
        full_ = false;
    lock.unlock();
    if (resume)
        workReady_.notify_all();
    return listing;
}

std::unique_ptr<platform::OpenFolder> ReadAhead::reopen(const platform::FolderRef& folder)
{
    return fileSystem_.reopen(drive_, folder);
}

void ReadAhead::work()
{
    Matcher matcher;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        Position at = order_.end();
        workReady_.wait(lock, [&] {
            if (stopping_)
                return true;
            if (full_)
                return false;
            if (!roomAhead()) {
                full_ = true;
                return false;
            }
            at = firstPending();
            return at != order_.end();
        });
        if (stopping_)
            return;
        at->state = State::Reading;
        at->counted = true;
        ++aheadFolders_;
        const std::string patternText = patternText_;
        lock.unlock();
        std::shared_ptr<platform::OpenFolder> kept = read(*at, matcher, patternText);
        lock.lock();
        finish(at, std::move(kept));
    }
}

ReadAhead::Position ReadAhead::firstPending()
{
    for (Position at = order_.begin(); at != order_.end(); ++at) {
        if (at->state == State::Pending)
            return at;
    }
    return order_.end();
}

bool ReadAhead::roomAhead() const { return aheadBytes_ < kAheadBytes && aheadFolders_ < kAheadFolders; }

bool ReadAhead::belowResumeMark() const
{
    return aheadBytes_ <= kAheadBytes / 4 * 3 && aheadFolders_ <= kAheadFolders / 4 * 3;
}

// Runs without the lock: a node being read belongs to its reader alone.
std::shared_ptr<platform::OpenFolder> ReadAhead::read(Node& node, Matcher& matcher,
                                                      const std::string& patternText)
{
    std::unique_ptr<platform::OpenFolder> open = std::move(node.open);
    if (!open) {
        open = node.openParent ? node.openParent->openSubfolder(node.name)
                               : fileSystem_.reopen(drive_, platform::Folder::child(node.parent, node.name));
        node.openParent.reset(); // the parent closes once its last subfolder is open
    }
    auto listing = std::make_unique<FolderListing>();
    listing->patternText = patternText;
    std::size_t subfolderBytes = 0;
    if (open) {
        const WildcardPattern& pattern = matcher.patternFor(patternText);
        listing->folder = open->folder();
        listing->opened = true;
        platform::FolderEntry entry;
        while (!stopping_.load(std::memory_order_relaxed) && open->nextEntry(entry)) {
            if (entry.kind == platform::EntryKind::Subfolder) {
                node.subfolders.emplace_back(entry.name);
                subfolderBytes += sizeof(Node) + entry.name.size();
            } else if (entry.kind == platform::EntryKind::ListableFile) {
                FolderListing::File file;
                file.nameStart = listing->names.size();
                file.nameSize = static_cast<std::uint32_t>(entry.name.size());
                listing->names.append(entry.name);
                if (entry.length) {
                    file.hasLength = true;
                    file.length = *entry.length;
                }
                if (pattern.matches(entry.name)) {
                    file.lengthAsked = true;
                    if (!file.hasLength) {
                        const std::optional<std::uint64_t> length = open->fileLength(entry.name);
                        file.hasLength = length.has_value();
                        file.length = length.value_or(0);
                    }
                }
                listing->files.push_back(file);
            }
        }
    }
    node.bytes = listing->bytes() + subfolderBytes;
    node.listing = std::move(listing);
    if (!open || node.subfolders.empty())
        return nullptr;
    // Kept open while its subfolders wait to be opened from it, within the bound.
    if (keptOpen_.fetch_add(1) >= maxKeptOpen_) {
        keptOpen_.fetch_sub(1);
        return nullptr;
    }
    return std::shared_ptr<platform::OpenFolder>(open.release(), [this](platform::OpenFolder* folder) {
        delete folder;
        keptOpen_.fetch_sub(1);
    });
}

// Under the lock: the node's subfolders follow it, ahead of everything that
// came after it.
void ReadAhead::finish(Position at, std::shared_ptr<platform::OpenFolder> kept)
{
    const Position after = std::next(at);
    for (std::string& name : at->subfolders) {
        Node& child = *order_.emplace(after);
        child.parent = at->listing->folder;
        child.name = std::move(name);
        child.openParent = kept;
    }
    const std::size_t newWork = at->subfolders.size();
    at->subfolders = {};
    at->state = State::Done;
    aheadBytes_ += at->bytes;
    if (at == order_.begin()) // the walk waits for the first folder only
        listingReady_.notify_one();
    // One worker woken for each new folder: waking more only has them
    // contend for the lock and find no work.
    for (std::size_t i = 0; i < newWork && i < workerCount_; ++i)
        workReady_.notify_one();
}

} // namespace tunelode::scan
