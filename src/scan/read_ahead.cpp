#include "scan/read_ahead.h"

#include "rules/spare_threads.h"
#include "scan/wildcard.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

namespace tunelode::scan {
namespace {

using Clock = std::chrono::steady_clock;

// The pattern one thread matches names with, compiled again when it changes.
struct Matcher {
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

// How often the number of readers is weighed, and the least work a weighing
// needs to tell one rate from another.
constexpr std::chrono::milliseconds kPaceInterval{50};
constexpr std::size_t kPaceLeastWork = 64;
// More readers are kept only when they raise the rate by this much (a drive
// that answers late nearly doubles it with twice the readers, a local disk
// gains less, and noise in a short weighing must not pass for a gain); after a
// growth that did not pay, the count holds for a while before trying again.
constexpr double kWorthwhileGain = 1.5;
constexpr std::chrono::milliseconds kSettledFor{1000};
// Lengths of one part read by this many threads at most, each taking at
// least this many.
constexpr std::size_t kLengthThreads = 8;
constexpr std::size_t kLeastLengthsPerThread = 64;

// Puts the files at `which` in the order of their ids: on a disk, files
// numbered near each other are described near each other, so lengths asked
// in that order wait less for it.
void SortByFileId(const FolderListing& part, std::vector<std::size_t>& which)
{
    std::sort(which.begin(), which.end(),
              [&](std::size_t a, std::size_t b) { return part.files[a].fileId < part.files[b].fileId; });
}

} // namespace

struct ReadAhead::Shared : std::enable_shared_from_this<Shared> {
    enum class State { Pending, Reading, Done };
    struct Node {
        platform::FolderRef parent; // null for the root
        std::string name;
        std::shared_ptr<platform::OpenFolder> openParent; // null when the parent was not kept open
        State state = State::Pending;
        std::list<std::unique_ptr<FolderListing>> parts; // read, not yet taken by the walk
        std::size_t heldBytes = 0;
    };
    using Position = std::list<Node>::iterator;

    // What a reader found in a folder, handed over at its end.
    struct Reading {
        std::unique_ptr<FolderListing> lastPart;
        std::vector<std::string> subfolders;
        std::shared_ptr<platform::OpenFolder> kept; // open for its subfolders
    };

    // A full part of a large folder whose lengths helper threads read
    // while its reader lists the folder on; the last helper to end hands it.
    struct LengthsUnderWay {
        std::unique_ptr<FolderListing> part;
        std::vector<std::size_t> which;
        std::vector<std::thread> helpers;
        std::atomic<std::size_t> slicesLeft{0};
    };

    // Whether the number of readers pays: the work done (entries and lengths
    // read, folders opened) per second, weighed now and then.
    struct Pace {
        Clock::time_point since = Clock::now();
        std::size_t workAt = 0;
        bool walkWaited = false;
        bool grew = false;
        double rateBefore = 0;
        unsigned countBefore = 0;
        Clock::time_point settledUntil{};
    };

    Shared(std::shared_ptr<platform::FileSystemService> fs, platform::DriveEntry driveEntry,
           std::string pattern, ReaderCount count)
        : fileSystem(std::move(fs)), drive(std::move(driveEntry)), maxKeptOpen(fileSystem->maxKeptFolders()),
          patternText(std::move(pattern)), target(std::max(1u, count.first)),
          most(std::max(target, count.most))
    {
        order.emplace_back(); // the root
    }

    // Starts `count` readers, counted in `alive` already.
    void startReaders(unsigned count);
    void work();
    Position pick(bool& bounded);
    Reading read(Node& node, Matcher& matcher, const std::string& pattern);
    std::size_t readLengths(platform::OpenFolder& open, FolderListing& part, std::vector<std::size_t>& which);
    void startLengths(platform::OpenFolder& open, Node& node, LengthsUnderWay& job);
    std::size_t finishLengths(Node& node, std::unique_ptr<LengthsUnderWay>& job);
    void hand(Node& node, std::unique_ptr<FolderListing> part);
    void finish(Position at, Reading reading);
    std::shared_ptr<platform::OpenFolder> keep(std::unique_ptr<platform::OpenFolder> open);
    void tookFromFront(std::size_t bytes, std::size_t folders);
    unsigned weighPace();

    const std::shared_ptr<platform::FileSystemService> fileSystem;
    const platform::DriveEntry drive;
    const std::size_t maxKeptOpen;
    std::atomic<std::size_t> keptOpen{0};
    std::atomic<bool> stopping{false};
    std::atomic<std::size_t> workDone{0};

    std::mutex mutex;
    std::condition_variable workReady; // readers wait for a folder to read
    std::condition_variable partReady; // the walk waits for its next part
    std::condition_variable partTaken; // a reader waits for the walk to take its folder's parts
    std::list<Node> order;             // from the walk's next folder on, in the walk's order
    std::size_t heldFolders = 0;       // being read or read, not yet taken
    // Set when the readers reached the bound: they wait until the walk has
    // taken a quarter of it, or new folders came, then all go on at once.
    bool full = false;
    std::size_t takenBytes = 0;
    std::size_t takenFolders = 0;
    std::string patternText;
    unsigned alive = 0;
    unsigned busy = 0;
    unsigned target;
    const unsigned most;
    unsigned mostAlive = 0;
    Pace pace;
};

// The answer to a Lengths query, shared with the thread that reads it.
struct ReadAhead::Lengths::Sync {
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    std::vector<std::optional<std::uint64_t>> lengths;
};

ReadAhead::ReadAhead(std::shared_ptr<platform::FileSystemService> fileSystem, platform::DriveEntry drive,
                     std::string patternText, ReaderCount readers)
    : shared_(
          std::make_shared<Shared>(std::move(fileSystem), std::move(drive), std::move(patternText), readers))
{
    unsigned count = 0;
    {
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        count = shared_->target;
        shared_->alive = count;
        shared_->mostAlive = count;
    }
    shared_->startReaders(count);
}

ReadAhead::~ReadAhead()
{
    std::list<Shared::Node> rest;
    {
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->stopping = true;
        // What no reader holds leaves now; folders kept open close on a
        // thread of their own, as closing may wait on the file system too.
        for (auto at = shared_->order.begin(); at != shared_->order.end();) {
            const auto here = at++;
            if (here->state != Shared::State::Reading)
                rest.splice(rest.end(), shared_->order, here);
        }
    }
    shared_->workReady.notify_all();
    shared_->partTaken.notify_all();
    if (!rest.empty()) {
        // The state lives on until the folders it counts have closed.
        rules::RunOnSpareThread([rest = std::move(rest), shared = shared_]() mutable { rest.clear(); });
    }
}

void ReadAhead::setPattern(const std::string& text)
{
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->patternText = text;
}

std::unique_ptr<FolderListing> ReadAhead::next(std::chrono::milliseconds limit, bool& ended)
{
    Shared& s = *shared_;
    ended = false;
    const Clock::time_point deadline = Clock::now() + limit;
    std::unique_lock<std::mutex> lock(s.mutex);
    for (;;) {
        if (s.order.empty()) {
            ended = true;
            return nullptr;
        }
        Shared::Node& front = s.order.front();
        if (!front.parts.empty()) {
            std::unique_ptr<FolderListing> part = std::move(front.parts.front());
            front.parts.pop_front();
            const std::size_t bytes = part->bytes();
            front.heldBytes -= bytes;
            s.tookFromFront(bytes, 0);
            const bool room = front.heldBytes < kAheadBytes;
            lock.unlock();
            if (room)
                s.partTaken.notify_all();
            return part;
        }
        if (front.state == Shared::State::Done) {
            s.order.pop_front();
            --s.heldFolders;
            s.tookFromFront(0, 1);
            continue;
        }
        s.pace.walkWaited = true;
        if (const unsigned start = s.weighPace()) {
            lock.unlock();
            s.startReaders(start);
            lock.lock();
            continue;
        }
        if (s.partReady.wait_until(lock, deadline) == std::cv_status::timeout && Clock::now() >= deadline) {
            const bool ready = !s.order.empty() && (!s.order.front().parts.empty() ||
                                                    s.order.front().state == Shared::State::Done);
            if (!ready)
                return nullptr;
        }
    }
}

unsigned ReadAhead::readers() const
{
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->alive;
}

unsigned ReadAhead::mostReaders() const
{
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->mostAlive;
}

bool ReadAhead::Lengths::wait(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(sync_->mutex);
    if (!sync_->answered.wait_for(lock, limit, [this] { return sync_->done; }))
        return false;
    lengths_ = std::move(sync_->lengths);
    return true;
}

ReadAhead::Lengths ReadAhead::askLengths(const platform::FolderRef& folder, std::vector<std::string> names)
{
    Lengths asked;
    asked.sync_ = std::make_shared<Lengths::Sync>();
    rules::RunOnSpareThread([sync = asked.sync_, fileSystem = shared_->fileSystem, drive = shared_->drive,
                             folder, names = std::move(names)] {
        std::vector<std::optional<std::uint64_t>> lengths(names.size());
        if (const std::unique_ptr<platform::OpenFolder> open = fileSystem->reopen(drive, folder)) {
            for (std::size_t i = 0; i < names.size(); ++i)
                lengths[i] = open->fileLength(names[i]);
        }
        const std::lock_guard<std::mutex> lock(sync->mutex);
        sync->lengths = std::move(lengths);
        sync->done = true;
        sync->answered.notify_all();
    });
    return asked;
}

void ReadAhead::Shared::startReaders(unsigned count)
{
    for (unsigned i = 0; i < count; ++i) {
        try {
            rules::RunOnSpareThread([shared = shared_from_this()] { shared->work(); });
        } catch (const std::system_error&) {
            // No more threads to be had: go on with the readers there are.
            // Should even the first fail, the error reaches the scan's caller.
            const std::lock_guard<std::mutex> lock(mutex);
            alive -= count - i;
            target = std::max(1u, alive);
            if (alive == 0)
                throw;
            return;
        }
    }
}

void ReadAhead::Shared::work()
{
    Matcher matcher;
    std::unique_lock<std::mutex> lock(mutex);
    // A reader leaves when fewer are wanted, but never the last idle one: the
    // others may all be held in folders the walk has not reached.
    const auto retiring = [this] { return alive > target && alive - busy > 1; };
    for (;;) {
        Position at = order.end();
        workReady.wait(lock, [&] {
            if (stopping || retiring())
                return true;
            if (full)
                return false;
            bool bounded = false;
            at = pick(bounded);
            if (bounded) {
                full = true;
                takenBytes = 0;
                takenFolders = 0;
            }
            return at != order.end();
        });
        if (stopping || retiring()) {
            --alive;
            return;
        }
        at->state = State::Reading;
        ++heldFolders;
        ++busy;
        const std::string pattern = patternText;
        lock.unlock();
        Reading reading = read(*at, matcher, pattern);
        lock.lock();
        finish(at, std::move(reading));
        --busy;
    }
}

// The first folder not yet started, when what is held before it in the
// walk's order leaves room; `bounded` tells that the room held it back.
ReadAhead::Shared::Position ReadAhead::Shared::pick(bool& bounded)
{
    std::size_t bytes = 0;
    std::size_t folders = 0;
    for (Position at = order.begin(); at != order.end(); ++at) {
        if (at->state == State::Pending) {
            bounded = bytes >= kAheadBytes || folders >= kAheadFolders;
            return bounded ? order.end() : at;
        }
        bytes += at->heldBytes;
        if (++folders > kAheadFolders) {
            bounded = true;
            return order.end();
        }
    }
    return order.end();
}

// Runs without the lock but where it hands over a part: a node being read
// belongs to its reader alone.
ReadAhead::Shared::Reading ReadAhead::Shared::read(Node& node, Matcher& matcher, const std::string& pattern)
{
    const bool root = !node.parent;
    std::unique_ptr<platform::OpenFolder> open;
    if (root)
        open = fileSystem->openDrive(drive);
    else if (node.openParent)
        open = node.openParent->openSubfolder(node.name);
    else
        open = fileSystem->reopen(drive, platform::Folder::child(node.parent, node.name));
    node.openParent.reset(); // the parent closes once its last subfolder is open
    std::size_t done = 1;

    Reading reading;
    std::vector<std::size_t> lengthsToRead;    // files of the part under way
    std::unique_ptr<LengthsUnderWay> underWay; // the part before it, in a large folder
    auto part = std::make_unique<FolderListing>();
    part->patternText = pattern;
    if (open) {
        const WildcardPattern& wanted = matcher.patternFor(pattern);
        part->folder = open->folder();
        part->opened = true;
        platform::FolderEntry entry;
        while (!stopping.load(std::memory_order_relaxed) && open->nextEntry(entry)) {
            ++done;
            if (entry.kind == platform::EntryKind::Subfolder) {
                reading.subfolders.emplace_back(entry.name);
                continue;
            }
            if (entry.kind != platform::EntryKind::ListableFile)
                continue;
            FolderListing::File file;
            file.nameStart = part->names.size();
            file.nameSize = static_cast<std::uint32_t>(entry.name.size());
            file.fileId = entry.fileId;
            part->names.append(entry.name);
            if (entry.length) {
                file.hasLength = true;
                file.length = *entry.length;
            }
            if (wanted.matches(entry.name)) {
                file.lengthAsked = true;
                if (!file.hasLength)
                    lengthsToRead.push_back(part->files.size());
            }
            part->files.push_back(file);
            if (part->files.size() >= kPartFiles && !root) {
                auto following = std::make_unique<FolderListing>();
                following->folder = part->folder;
                following->first = false;
                following->opened = true;
                following->patternText = pattern;
                done += finishLengths(node, underWay);
                underWay = std::make_unique<LengthsUnderWay>();
                underWay->part = std::move(part);
                underWay->which = std::exchange(lengthsToRead, {});
                startLengths(*open, node, *underWay);
                workDone += done;
                done = 0;
                part = std::move(following);
            }
        }
        done += finishLengths(node, underWay);
        done += readLengths(*open, *part, lengthsToRead);
        if (root && open->readFailed()) { // a drive whose root cannot be read is not walked
            part->opened = false;
            part->files = {};
            reading.subfolders = {};
        }
    }
    workDone += done;
    if (open && !reading.subfolders.empty() && !stopping)
        reading.kept = keep(std::move(open));
    reading.lastPart = std::move(part);
    return reading;
}

// Reads the lengths of the part's files at `which` (then clears it): a few
// threads share them when there are many, as in a large folder, where one
// reading them one by one would wait on the disk for each in turn. Returns
// the number read.
std::size_t ReadAhead::Shared::readLengths(platform::OpenFolder& open, FolderListing& part,
                                           std::vector<std::size_t>& which)
{
    const auto readSlice = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to && !stopping.load(std::memory_order_relaxed); ++i) {
            FolderListing::File& file = part.files[which[i]];
            const std::optional<std::uint64_t> length = open.fileLength(part.name(file));
            file.hasLength = length.has_value();
            file.length = length.value_or(0);
        }
    };
    SortByFileId(part, which);
    const std::size_t count = which.size();
    const std::size_t slices = std::min<std::size_t>(kLengthThreads, count / kLeastLengthsPerThread);
    std::vector<std::thread> helpers;
    for (std::size_t slice = 1; slice < slices; ++slice) {
        try {
            helpers.emplace_back(readSlice, count * slice / slices, count * (slice + 1) / slices);
        } catch (const std::system_error&) {
            readSlice(count * slice / slices, count * (slice + 1) / slices);
        }
    }
    readSlice(0, slices > 1 ? count / slices : count);
    for (std::thread& helper : helpers)
        helper.join(); // a reader's own helpers: never on the walk's thread
    which.clear();
    return count;
}

// Starts reading the lengths of the job's part on helper threads while the
// reader lists the next part; the last of them hands the part to the walk.
void ReadAhead::Shared::startLengths(platform::OpenFolder& open, Node& node, LengthsUnderWay& job)
{
    SortByFileId(*job.part, job.which);
    const std::size_t count = job.which.size();
    if (count == 0) {
        const std::lock_guard<std::mutex> lock(mutex);
        hand(node, std::move(job.part));
        return;
    }
    const std::size_t slices = std::clamp<std::size_t>(count / kLeastLengthsPerThread, 1, kLengthThreads);
    job.slicesLeft = slices;
    for (std::size_t slice = 0; slice < slices; ++slice) {
        const auto readSlice = [this, &open, &node, &job, from = count * slice / slices,
                                to = count * (slice + 1) / slices] {
            FolderListing& part = *job.part;
            for (std::size_t i = from; i < to && !stopping.load(std::memory_order_relaxed); ++i) {
                FolderListing::File& file = part.files[job.which[i]];
                const std::optional<std::uint64_t> length = open.fileLength(part.name(file));
                file.hasLength = length.has_value();
                file.length = length.value_or(0);
            }
            if (job.slicesLeft.fetch_sub(1) == 1) {
                const std::lock_guard<std::mutex> lock(mutex);
                hand(node, std::move(job.part));
            }
        };
        try {
            job.helpers.emplace_back(readSlice);
        } catch (const std::system_error&) {
            readSlice();
        }
    }
}

// Waits until the job's part, if any, was handed to the walk, and while the
// walk has not taken the parts before. Returns the number of lengths read.
std::size_t ReadAhead::Shared::finishLengths(Node& node, std::unique_ptr<LengthsUnderWay>& job)
{
    if (!job)
        return 0;
    for (std::thread& helper : job->helpers)
        helper.join(); // a reader's own helpers: never on the walk's thread
    const std::size_t count = job->which.size();
    job.reset();
    std::unique_lock<std::mutex> lock(mutex);
    partTaken.wait(lock, [&] { return stopping || node.heldBytes < kAheadBytes; });
    return count;
}

// Under the lock.
void ReadAhead::Shared::hand(Node& node, std::unique_ptr<FolderListing> part)
{
    if (stopping)
        return; // the walk is gone
    const std::size_t bytes = part->bytes();
    node.heldBytes += bytes;
    node.parts.push_back(std::move(part));
    if (&node == &order.front())
        partReady.notify_one();
}

// Under the lock: the node's subfolders follow it, ahead of everything that
// came after it.
void ReadAhead::Shared::finish(Position at, Reading reading)
{
    const platform::FolderRef folder = reading.lastPart->folder;
    hand(*at, std::move(reading.lastPart));
    at->state = State::Done;
    if (stopping || reading.subfolders.empty())
        return;
    const Position after = std::next(at);
    for (std::string& name : reading.subfolders) {
        Node& child = *order.emplace(after);
        child.parent = folder;
        child.name = std::move(name);
        child.openParent = reading.kept;
    }
    // New folders near the walk may be read whatever the bound held back.
    full = false;
    const std::size_t wake = std::min<std::size_t>(reading.subfolders.size(), alive);
    for (std::size_t i = 0; i < wake; ++i)
        workReady.notify_one();
}

// Kept open while its subfolders wait to be opened from it, within the bound.
std::shared_ptr<platform::OpenFolder> ReadAhead::Shared::keep(std::unique_ptr<platform::OpenFolder> open)
{
    if (keptOpen.fetch_add(1) >= maxKeptOpen) {
        keptOpen.fetch_sub(1);
        return nullptr;
    }
    return std::shared_ptr<platform::OpenFolder>(open.release(), [this](platform::OpenFolder* folder) {
        delete folder;
        keptOpen.fetch_sub(1);
    });
}

// Under the lock, as the walk takes a part or leaves a folder behind.
void ReadAhead::Shared::tookFromFront(std::size_t bytes, std::size_t folders)
{
    if (!full)
        return;
    takenBytes += bytes;
    takenFolders += folders;
    if (takenBytes >= kAheadBytes / 4 || takenFolders >= kAheadFolders / 4) {
        full = false;
        workReady.notify_all();
    }
}

// Under the lock, while the walk waits: doubles the readers while the walk
// waits for them, all are busy, there is more to read, and the last growth
// raised the work done per second; undoes a growth that did not. Returns the
// number of readers to start.
unsigned ReadAhead::Shared::weighPace()
{
    const Clock::time_point now = Clock::now();
    const std::size_t work = workDone.load();
    const std::chrono::duration<double> elapsed = now - pace.since;
    if (elapsed < kPaceInterval || (work - pace.workAt < kPaceLeastWork && elapsed < 10 * kPaceInterval))
        return 0;
    const double rate = static_cast<double>(work - pace.workAt) / elapsed.count();
    unsigned start = 0;
    if (pace.grew) {
        pace.grew = false;
        if (rate < pace.rateBefore * kWorthwhileGain) {
            target = pace.countBefore;
            pace.settledUntil = now + kSettledFor;
            workReady.notify_all(); // the readers beyond it leave
        }
    } else if (pace.walkWaited && now >= pace.settledUntil && target < most && busy == alive) {
        bool bounded = false;
        if (pick(bounded) != order.end()) {
            pace.countBefore = target;
            pace.rateBefore = rate;
            pace.grew = true;
            target = std::min(most, target * 2);
            if (target > alive) {
                start = target - alive;
                alive = target;
                mostAlive = std::max(mostAlive, alive);
            }
        }
    }
    pace.since = now;
    pace.workAt = work;
    pace.walkWaited = false;
    return start;
}

} // namespace tunelode::scan
