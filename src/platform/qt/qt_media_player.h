#pragma once

#include "platform/controls.h"
#include "platform/file_opener.h"
#include "platform/qt/file_feed.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>

#include <memory>

namespace tunelode::qt {

// The invisible media player component, on Qt Multimedia.
// - setFileName opens the file afresh and plays it from the start, also when
//   it is the file already held.
// - fileName gives back the location last written, whether or not it played.
// - The file is opened by the FileOpener and read, both on a thread of the
//   feed's own (FileFeed); playback starts on this thread once the feed says
//   the file is open. The media framework reads the feed, never the file:
//   only a regular file reached through real folders plays, and neither the
//   user-interface thread nor a thread that the player joins ever waits on
//   the file system. Anything else (missing, a folder, a FIFO, a device, a
//   link on the way, a file of no known format, a file that never answers)
//   stays silent: no message, no waiting; the next write plays normally.
// - Destroying the object ends playback and lets the file go.
// Each start makes a new QMediaPlayer, a child of this object (none before
// the first write); the QAudioOutput is a child too and stays.
class QtMediaPlayer : public QObject, public platform::MediaPlayer {
    Q_OBJECT

public:
    explicit QtMediaPlayer(platform::FileOpener& files, QObject* parent = nullptr);

    void setFileName(const platform::FileLocation& file) override;
    platform::FileLocation fileName() const override;
    bool hasOutputDevice() const override;

private:
    void start();
    void playOpened(long long length);
    void restartIfEndedUnplayed();

    platform::FileOpener& files_;
    platform::FileLocation file_;
    int restartsLeft_ = 0;
    // Declared before the player so that the player is destroyed first and
    // never reads a closed socket.
    std::unique_ptr<FileFeed> feed_;
    std::shared_ptr<int> startOpened_; // the start whose open is awaited; queued answers for others drop
    QAudioOutput output_;
    std::unique_ptr<QMediaPlayer> player_;
};

} // namespace tunelode::qt
