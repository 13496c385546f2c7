#include "tests/fakes/recording_row_sink.h"
#include "text/folder_text.h"

#include <algorithm>
#include <stdexcept>

namespace tunelode::fakes {

std::uint64_t RecordingRowSink::freeKeyNumber() const { return removedSinceClear_ ? nextKey_ : rows_.size(); }

std::size_t RecordingRowSink::addRow(std::uint64_t keyNumber, std::string text, std::string nativeName)
{
    const std::string key = "k" + std::to_string(keyNumber);
    for (const Row& row : rows_) {
        if (row.key == key) {
            throw std::logic_error("key " + key + " is already in the list");
        }
    }
    note("add " + key + " " + text);
    rows_.push_back({key, std::move(text), std::move(nativeName), {}, {}});
    nextKey_ = std::max(nextKey_, keyNumber + 1);
    return rows_.size() - 1;
}

void RecordingRowSink::setSizeText(std::size_t position, std::string text)
{
    note("size " + std::to_string(position) + " " + text);
    rows_.at(position).sizeText = std::move(text);
}

void RecordingRowSink::setFolder(std::size_t position, platform::FolderRef folder)
{
    note("folder " + std::to_string(position) + " " + text::FolderText(*folder));
    rows_.at(position).folder = std::move(folder);
}

void RecordingRowSink::removeRow(std::size_t position)
{
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(position));
    removedSinceClear_ = true;
}

void RecordingRowSink::clear()
{
    rows_.clear();
    nextKey_ = 0;
    removedSinceClear_ = false;
}

std::vector<std::string> RecordingRowSink::keys() const
{
    std::vector<std::string> out;
    for (const Row& row : rows_) {
        out.push_back(row.key);
    }
    return out;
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
