#pragma once

#include "platform/controls.h"

#include <QAudioOutput>
#include <QFile>
#include <QMediaPlayer>
#include <QObject>

#include <memory>
#include <string>

namespace tunelode::qt {

// The invisible media player component, on Qt Multimedia.
// - setFileName opens the named file afresh and plays it from the start, also
//   when it is the name already held.
// - fileName gives back the name last written, whether or not it played.
// - Only a regular file is played, reached without following a link at its
//   name; opening it never blocks. Anything else (missing, a folder, a FIFO,
//   a device, a link, a file of no known format) stays silent: no message,
//   no waiting; the next write plays normally.
// - Destroying the object ends playback and closes the file.
// Each start makes a new QMediaPlayer, a child of this object (none before
// the first write); the QAudioOutput is a child too and stays.
class QtMediaPlayer : public QObject, public platform::MediaPlayer {
    Q_OBJECT

public:
    explicit QtMediaPlayer(QObject* parent = nullptr);

    void setFileName(const std::string& nativePath) override;
    std::string fileName() const override;

private:
    void start();
    void open(const std::string& nativePath);
    void restartIfEndedUnplayed();

    std::string fileName_;
    int restartsLeft_ = 0;
    // Declared before the player so that the player is destroyed first and
    // never reads a closed file.
    std::unique_ptr<QFile> openedFile_;
    QAudioOutput output_;
    std::unique_ptr<QMediaPlayer> player_;
};

} // namespace tunelode::qt
