#include "qt_media_player.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstdio>

namespace tunelode::qt {

QtMediaPlayer::QtMediaPlayer(QObject* parent)
    : QObject(parent)
    , output_(this)
{
}

void QtMediaPlayer::setFileName(const std::string& nativePath)
{
    fileName_ = nativePath;
    // A new player for every write: the file is opened again and plays from
    // the beginning even when the name is unchanged (Qt 6.4 only stops on an
    // unchanged source), and a player that failed on an unplayable file is
    // destroyed, which is quick, rather than stopped, which blocks for a second.
    player_.reset();
    openedByBytes_.reset();
    player_ = std::make_unique<QMediaPlayer>(this);
    player_->setAudioOutput(&output_);
    open(nativePath);
    player_->play();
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
        player_->setSource(QUrl::fromLocalFile(name));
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
    player_->setSourceDevice(openedByBytes_.get(), QUrl::fromLocalFile(name));
}

} // namespace tunelode::qt
