#include "qt_media_player.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstdio>

namespace tunelode::qt {

namespace {
// Each start that ends at once fails independently, so two more tries make
// a silent Play all but impossible.
constexpr int restartsAfterFalseEnd = 2;
} // namespace

QtMediaPlayer::QtMediaPlayer(QObject* parent) : QObject(parent), output_(this) {}

void QtMediaPlayer::setFileName(const std::string& nativePath)
{
    fileName_ = nativePath;
    restartsLeft_ = restartsAfterFalseEnd;
    start();
}

// A new player for every start: the file is opened again and plays from the
// beginning even when the name is unchanged (Qt 6.4 only stops on an
// unchanged source), and a player that failed on an unplayable file is
// destroyed, which is quick, rather than stopped, which blocks for a second.
void QtMediaPlayer::start()
{
    player_.reset();
    openedByBytes_.reset();
    player_ = std::make_unique<QMediaPlayer>(this);
    player_->setAudioOutput(&output_);
    // Queued: the handler may destroy the player that sent the signal.
    connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this, &QtMediaPlayer::restartIfEndedUnplayed,
            Qt::QueuedConnection);
    open(fileName_);
    player_->play();
}

// Qt 6.4 on GStreamer now and then (about one start in a hundred, seen with
// MP3) reports the end of a file at once, at position 0, without playing it;
// a real end is reported at the file's full length.
void QtMediaPlayer::restartIfEndedUnplayed()
{
    if (!player_ || restartsLeft_ == 0 || player_->mediaStatus() != QMediaPlayer::EndOfMedia ||
        player_->position() != 0 || player_->duration() <= 0)
        return;
    --restartsLeft_;
    start();
}

std::string QtMediaPlayer::fileName() const { return fileName_; }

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
