#include "qt_media_player.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstdio>

namespace tunelode::qt {

QtMediaPlayer::QtMediaPlayer(QObject* parent)
    : QObject(parent)
    , output_(this)
    , player_(this)
{
    player_.setAudioOutput(&output_);
}

void QtMediaPlayer::setFileName(const std::string& nativePath)
{
    fileName_ = nativePath;
    // Dropping the old source first makes every write open the file again,
    // so it plays from the beginning even when the name is unchanged.
    player_.setSource(QUrl());
    openedByBytes_.reset();
    open(nativePath);
    player_.play();
}

std::string QtMediaPlayer::fileName() const
{
    return fileName_;
}

void QtMediaPlayer::open(const std::string& nativePath)
{
    const QByteArray bytes = QByteArray::fromStdString(nativePath);
    const QString name = QFile::decodeName(bytes);
    if (QFile::encodeName(name) == bytes) {
        player_.setSource(QUrl::fromLocalFile(name));
        return;
    }
    // The name holds bytes that are not text in the locale; any URL made from
    // it would name another file. Open the file by its bytes and hand the
    // player the open file instead (the URL only hints at the format).
    std::FILE* file = std::fopen(nativePath.c_str(), "rb");
    if (!file)
        return;
    auto opened = std::make_unique<QFile>();
    if (!opened->open(file, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        std::fclose(file);
        return;
    }
    openedByBytes_ = std::move(opened);
    player_.setSourceDevice(openedByBytes_.get(), QUrl::fromLocalFile(name));
}

} // namespace tunelode::qt
