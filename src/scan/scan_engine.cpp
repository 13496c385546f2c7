#include "scan/scan_engine.h"

#include "scan/read_ahead.h"
#include "text/utf8_text.h"

namespace tunelode::scan {

ScanEngine::ScanEngine(platform::FileSystemService& fileSystem, platform::RowSink& rows,
                       platform::EventPump& pump, platform::NumberLocale locale, SizeTextStyle style,
                       unsigned readAheadThreads)
    : fileSystem_(fileSystem), rows_(rows), pump_(pump), locale_(std::move(locale)), style_(style),
      readAheadThreads_(readAheadThreads)
{
}

bool ScanEngine::RunScan(const platform::DriveEntry& drive, const std::function<std::string()>& patternQuery)
{
    runningTotal_ = 0.0f;
    std::unique_ptr<platform::OpenFolder> root = fileSystem_.openDrive(drive);
    if (!root) {
        return false;
    }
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
    patternQuery_ = &patternQuery;
    currentPattern(); // the root's listing starts now
    ReadAhead reader(fileSystem_, drive, std::move(root), patternText_, readAheadThreads_);
    walk(reader);
    return true;
}

float ScanEngine::RunningTotal() const { return runningTotal_; }

void ScanEngine::resetTotal() { runningTotal_ = 0.0f; }

void ScanEngine::requestStop() { stopRequested_ = true; }

bool ScanEngine::running() const { return running_; }

// Returns false once a stop was requested. A folder's subtree ends where the
// walk next reaches a folder no deeper than it, or at the end.
bool ScanEngine::walk(ReadAhead& reader)
{
    std::vector<std::size_t> subtrees; // depths of the folders whose subtrees are under way
    bool root = true;
    while (const std::unique_ptr<FolderListing> listing = reader.next()) {
        if (!listing->opened)
            continue; // passed over, as if it were not there
        const std::size_t depth = listing->folder->depth();
        while (!subtrees.empty() && subtrees.back() >= depth) {
            subtrees.pop_back();
            if (!pumpAndContinue())
                return false;
        }
        subtrees.push_back(depth);
        if (!root) {
            const std::string previous = patternText_;
            currentPattern();
            if (patternText_ != previous)
                reader.setPattern(patternText_);
        }
        root = false;
        if (!ListFiles(reader, *listing))
            return false;
    }
    for (; !subtrees.empty(); subtrees.pop_back()) {
        if (!pumpAndContinue())
            return false;
    }
    return true;
}

// Lists the folder's files that match the pattern asked at the start of its
// listing. Their lengths were read with the listing when the pattern was the
// same then; otherwise they are read now, from the folder opened again.
bool ScanEngine::ListFiles(ReadAhead& reader, const FolderListing& listing)
{
    const WildcardPattern& pattern = *pattern_;
    const bool lengthsRead = listing.patternText == patternText_;
    std::unique_ptr<platform::OpenFolder> reopened;
    bool reopenTried = false;
    for (const FolderListing::File& file : listing.files) {
        const std::string_view name = listing.name(file);
        std::optional<std::uint64_t> length;
        if (lengthsRead ? !file.lengthAsked : !pattern.matches(name))
            continue;
        if (file.hasLength) {
            length = file.length;
        } else if (!file.lengthAsked) {
            if (!reopenTried) {
                reopened = reader.reopen(listing.folder);
                reopenTried = true;
            }
            if (reopened)
                length = reopened->fileLength(name);
        }
        if (!length)
            continue;
        addRow(listing.folder, name, *length);
        if (!pumpAndContinue())
            return false;
    }
    return true;
}

void ScanEngine::addRow(const platform::FolderRef& folder, std::string_view name, std::uint64_t length)
{
    const std::size_t position = rows_.addRow(text::DisplayText(name), std::string(name), 0);
    rows_.setSizeText(position, SizeTextAndAdd(length, style_, locale_, runningTotal_));
    rows_.setFolder(position, folder);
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
    return !stopRequested_;
}

} // namespace tunelode::scan
