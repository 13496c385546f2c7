#include "scan/scan_engine.h"

#include "text/utf8_text.h"

#include <utility>

namespace tunelode::scan {

ScanEngine::ScanEngine(std::shared_ptr<platform::FileSystemService> fileSystem, platform::RowSink& rows,
                       platform::EventPump& pump, platform::NumberLocale locale, SizeTextStyle style,
                       ReaderCount readers)
    : fileSystem_(std::move(fileSystem)), rows_(rows), pump_(pump), locale_(std::move(locale)), style_(style),
      readers_(readers)
{
}

bool ScanEngine::RunScan(const platform::DriveEntry& drive, const std::function<std::string()>& patternQuery)
{
    runningTotal_ = 0.0f;
    // Clears the run's state however the walk ends: a handler run by the pump may throw.
    struct RunEnd {
        ScanEngine& engine;
        ~RunEnd()
        {
            engine.running_ = false;
            engine.patternQuery_ = nullptr;
        }
    } runEnd{*this};
    running_ = true;
    stopRequested_ = false;
    lastPump_ = std::chrono::steady_clock::now();
    patternQuery_ = &patternQuery;
    currentPattern(); // for the root's listing, asked before a reader opens it
    ReadAhead reader(fileSystem_, drive, patternText_, readers_);
    const bool walked = walk(reader);
    mostReaders_ = reader.mostReaders();
    return walked;
}

float ScanEngine::RunningTotal() const { return runningTotal_; }

void ScanEngine::resetTotal() { runningTotal_ = 0.0f; }

void ScanEngine::requestStop() { stopRequested_ = true; }

bool ScanEngine::running() const { return running_; }

namespace {
// Set by the pumps of a walk waiting for a folder, for as long as they run.
thread_local bool pumpingWhileWaiting = false;
} // namespace

bool ScanEngine::waitingForFolder() { return pumpingWhileWaiting; }

unsigned ScanEngine::mostReaders() const { return mostReaders_; }

// False only when the drive's root could not be walked. A folder's subtree
// ends where the walk next reaches a folder no deeper than it, or at the end.
bool ScanEngine::walk(ReadAhead& reader)
{
    std::vector<std::size_t> subtrees; // depths of the folders whose subtrees are under way
    bool root = true;
    std::unique_ptr<FolderListing> part;
    for (;;) {
        if (!nextPart(reader, part))
            return true; // stopped
        if (!part)
            break;
        if (part->first) {
            if (!part->opened) {
                if (root)
                    return false;
                continue; // passed over, as if it were not there
            }
            const std::size_t depth = part->folder->depth();
            while (!subtrees.empty() && subtrees.back() >= depth) {
                subtrees.pop_back();
                if (!pumpAndContinue())
                    return true;
            }
            subtrees.push_back(depth);
            if (!root) {
                const std::string previous = patternText_;
                currentPattern();
                if (patternText_ != previous)
                    reader.setPattern(patternText_);
            }
            root = false;
        }
        if (!ListFiles(reader, *part))
            return true;
    }
    for (; !subtrees.empty(); subtrees.pop_back()) {
        if (!pumpAndContinue())
            return true;
    }
    return true;
}

// The next part of the walk's listings, pumping while it is being read;
// false when a stop was requested meanwhile. `part` is null at the end.
// Once kWaitSlice has passed since the last pump, only a part at hand is
// taken without pumping first: a walk through many folders or parts that
// list no row still waits for most of them, each briefly.
bool ScanEngine::nextPart(ReadAhead& reader, std::unique_ptr<FolderListing>& part)
{
    for (;;) {
        bool ended = false;
        const bool overdue = std::chrono::steady_clock::now() - lastPump_ >= kWaitSlice;
        part = reader.next(overdue ? std::chrono::milliseconds{0} : kWaitSlice, ended);
        if (part || ended)
            return true;
        if (!pumpWhileWaiting())
            return false;
    }
}

// Lists the part's files that match the pattern asked at the start of its
// folder's listing. Their lengths were read with the listing when the pattern
// was the same then; otherwise they are read now, off this thread.
bool ScanEngine::ListFiles(ReadAhead& reader, const FolderListing& listing)
{
    const WildcardPattern& pattern = *pattern_;
    const bool lengthsRead = listing.patternText == patternText_;
    std::vector<std::optional<std::uint64_t>> lengthsReadNow;
    if (!lengthsRead) {
        std::vector<std::string> names;
        for (const FolderListing::File& file : listing.files) {
            if (!file.hasLength && !file.lengthAsked && pattern.matches(listing.name(file)))
                names.emplace_back(listing.name(file));
        }
        if (!names.empty()) {
            ReadAhead::Lengths asked = reader.askLengths(listing.folder, std::move(names));
            while (!asked.wait(kWaitSlice)) {
                if (!pumpWhileWaiting())
                    return false;
            }
            lengthsReadNow = asked.lengths();
        }
    }
    std::size_t nextReadNow = 0;
    for (const FolderListing::File& file : listing.files) {
        if (lengthsRead ? !file.lengthAsked : !pattern.matches(listing.name(file)))
            continue;
        std::optional<std::uint64_t> length;
        if (file.hasLength)
            length = file.length;
        else if (!file.lengthAsked)
            length = lengthsReadNow[nextReadNow++];
        if (!length)
            continue;
        addRow(listing, file, *length);
        if (!pumpAndContinue())
            return false;
    }
    return true;
}

void ScanEngine::addRow(const FolderListing& listing, const FolderListing::File& file, std::uint64_t length)
{
    const std::string_view name = listing.name(file);
    const std::size_t position = rows_.addRow(text::DisplayText(name), std::string(name), file.fileId);
    rows_.setSizeText(position, SizeTextAndAdd(length, style_, locale_, runningTotal_));
    rows_.setFolder(position, listing.folder);
}

const WildcardPattern& ScanEngine::currentPattern()
{
    std::string text = (*patternQuery_)();
    if (!pattern_ || text != patternText_) {
        pattern_.emplace(text);
        patternText_ = std::move(text);
    }
    return *pattern_;
}

bool ScanEngine::pumpAndContinue()
{
    pump_.pump();
    lastPump_ = std::chrono::steady_clock::now();
    return !stopRequested_;
}

bool ScanEngine::pumpWhileWaiting()
{
    // Restored however the pump ends: a handler it runs may throw, or start a
    // walk of its own that waits too.
    struct Waiting {
        bool before = std::exchange(pumpingWhileWaiting, true);
        ~Waiting() { pumpingWhileWaiting = before; }
    } waiting;
    pump_.pump();
    lastPump_ = std::chrono::steady_clock::now();
    return !stopRequested_;
}

} // namespace tunelode::scan
