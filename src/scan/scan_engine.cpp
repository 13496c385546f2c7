#include "scan/scan_engine.h"

#include "text/utf8_text.h"

namespace tunelode::scan {

ScanEngine::ScanEngine(platform::FileSystemService& fileSystem, platform::RowSink& rows,
                       platform::EventPump& pump, platform::NumberLocale locale, SizeTextStyle style)
    : fileSystem_(fileSystem), rows_(rows), pump_(pump), locale_(std::move(locale)), style_(style)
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
    ScanFolder(*root);
    return true;
}

float ScanEngine::RunningTotal() const { return runningTotal_; }

void ScanEngine::ResetTotal() { runningTotal_ = 0.0f; }

void ScanEngine::requestStop() { stopRequested_ = true; }

bool ScanEngine::running() const { return running_; }

// Returns false once a stop was requested: the whole walk then unwinds.
bool ScanEngine::ScanFolder(platform::OpenFolder& folder)
{
    std::vector<std::string> subfolders;
    if (!ListFiles(folder, subfolders)) {
        return false;
    }
    for (const std::string& name : subfolders) {
        if (std::unique_ptr<platform::OpenFolder> child = folder.openSubfolder(name)) {
            if (!ScanFolder(*child)) {
                return false;
            }
        }
    }
    return PumpAndContinue();
}

// Lists the folder's matching files and, in the same single pass over the
// folder, notes its subfolders for the walk.
bool ScanEngine::ListFiles(platform::OpenFolder& folder, std::vector<std::string>& subfolders)
{
    const WildcardPattern& pattern = CurrentPattern();
    platform::FolderEntry entry;
    while (folder.nextEntry(entry)) {
        if (entry.kind == platform::EntryKind::Subfolder) {
            subfolders.emplace_back(entry.name);
        } else if (entry.kind == platform::EntryKind::ListableFile && pattern.matches(entry.name)) {
            if (const std::optional<std::uint64_t> length = folder.fileLength(entry.name)) {
                AddRow(folder, entry.name, *length);
                if (!PumpAndContinue()) {
                    return false;
                }
            }
        }
    }
    return true;
}

void ScanEngine::AddRow(platform::OpenFolder& folder, std::string_view name, std::uint64_t length)
{
    const std::size_t position =
        rows_.addRow(rows_.freeKeyNumber(), text::DisplayText(name), std::string(name));
    rows_.setSizeText(position, SizeTextAndAdd(length, style_, locale_, runningTotal_));
    rows_.setFolder(position, folder.folder());
}

const WildcardPattern& ScanEngine::CurrentPattern()
{
    std::string text = (*patternQuery_)();
    if (!pattern_ || text != patternText_) {
        pattern_.emplace(text);
        patternText_ = std::move(text);
    }
    return *pattern_;
}

bool ScanEngine::PumpAndContinue()
{
    pump_.pump();
    return !stopRequested_;
}

} // namespace tunelode::scan
