#pragma once

#include "platform/row_sink.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tunelode::fakes {

// A list that keeps its rows as plain values and notes every call in a
// shared call log (when given one): "add a.mp3", "size 0 0.01 Mb",
// "folder 0 C:".
class RecordingRowSink : public platform::RowSink {
public:
    struct Row {
        std::string text;
        std::string nativeName;
        std::string sizeText;
        platform::FolderRef folder;
    };

    explicit RecordingRowSink(std::vector<std::string>* log = nullptr) : log_(log) {}

    std::size_t rowCount() const override { return rows_.size(); }
    std::size_t addRow(std::string text, std::string nativeName, std::uint64_t fileId) override;
    void setSizeText(std::size_t position, std::string text) override;
    void setFolder(std::size_t position, platform::FolderRef folder) override;

    const std::vector<Row>& rows() const { return rows_; }
    std::vector<std::string> texts() const;

private:
    void note(std::string entry);

    std::vector<std::string>* log_;
    std::vector<Row> rows_;
};

} // namespace tunelode::fakes
