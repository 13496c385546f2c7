#pragma once

#include "platform/file_location.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tunelode::platform {

// Threads: everything declared here is used on the user-interface thread only.

class Label {
public:
    virtual ~Label() = default;
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() const = 0;
};

class PushButton {
public:
    virtual ~PushButton() = default;
    virtual void onClick(std::function<void()> handler) = 0;
};

// An editable drop-down combo box: the text is what the user picked or typed.
class ComboBox {
public:
    virtual ~ComboBox() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
};

// A drop-down list of drives.
class DriveList {
public:
    virtual ~DriveList() = default;
    // Shows the entries with entry `current` chosen. An index past the
    // entries (the current folder is on no listed drive) chooses the first,
    // so that the list always shows a drive while it has one.
    void setEntries(const std::vector<std::string>& entries, std::size_t current)
    {
        showEntries(entries, current < entries.size() ? current : 0);
    }
    virtual std::string currentText() const = 0;

protected:
    // `current` is below entries.size() unless there are no entries.
    virtual void showEntries(const std::vector<std::string>& entries, std::size_t current) = 0;
};

// A media player component. Writing the file's location opens that file and
// plays it from the start, also when it is the file it already holds; reading
// gives the location last written. Playback ends when the component is
// destroyed.
class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    virtual void setFileName(const FileLocation& file) = 0;
    virtual FileLocation fileName() const = 0;
    // False when the system has no sound output device at all, so nothing
    // played can be heard. A realisation that cannot tell says true.
    virtual bool hasOutputDevice() const { return true; }
};

} // namespace tunelode::platform
