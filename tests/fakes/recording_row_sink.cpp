/*
 * Each call logs one line before touching the rows; addRow returns the new row's index, which
 * setSizeText and setFolder take, and fileId is not kept.
 */
#include "tests/fakes/recording_row_sink.h"
#include "text/folder_text.h"

namespace tunelode::fakes {

std::size_t RecordingRowSink::addRow(std::string text, std::string nativeName, std::uint64_t /*fileId*/)
{
    note("add " + text);
    rows_.push_back({std::move(text), std::move(nativeName), {}, {}});
    return rows_.size() - 1;
}

void RecordingRowSink::setSizeText(std::size_t position, std::string text)
{
    note("size " + std::to_string(position) + " " + text);
    // at() throws for a position addRow never returned, after the log line has already been
    // written.
    rows_.at(position).sizeText = std::move(text);
}

void RecordingRowSink::setFolder(std::size_t position, platform::FolderRef folder)
{
    note("folder " + std::to_string(position) + " " + text::FolderText(*folder));
    rows_.at(position).folder = std::move(folder);
}

std::vector<std::string> RecordingRowSink::texts() const
{
    std::vector<std::string> out;
    for (const Row& row : rows_) {
        out.push_back(row.text);
    }
    return out;
}

void RecordingRowSink::note(std::string entry)
{
    if (log_) {
        log_->push_back(std::move(entry));
    }
}

} // namespace tunelode::fakes
