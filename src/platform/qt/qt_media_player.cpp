#include "platform/qt/qt_media_player.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <unistd.h>

namespace tunelode::qt {

namespace {
// Each start that ends at once fails independently, so two more tries make
// a silent Play all but impossible.
constexpr int kRestartsAfterFalseEnd = 2;
} // namespace

QtMediaPlayer::QtMediaPlayer(platform::FileOpener& files, QObject* parent)
    : QObject(parent), files_(files), output_(this)
{
}

void QtMediaPlayer::setFileName(const platform::FileLocation& file)
{
    file_ = file;
    restartsLeft_ = kRestartsAfterFalseEnd;
    start();
}

// A new player for every start: the file is opened again and plays from the
// beginning even when the name is unchanged (Qt 6.4 only stops on an
// unchanged source), and a player that failed on an unplayable file is
// destroyed, which is quick, rather than stopped, which blocks for a second.
void QtMediaPlayer::start()
{
    player_.reset();
    openedFile_.reset();
    player_ = std::make_unique<QMediaPlayer>(this);
    player_->setAudioOutput(&output_);
    // Queued: the handler may destroy the player that sent the signal.
    connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this, &QtMediaPlayer::restartIfEndedUnplayed,
            Qt::QueuedConnection);
    open();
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

platform::FileLocation QtMediaPlayer::fileName() const { return file_; }

// The player reads the file through the descriptor the opener gives, never by
// name; with none, nothing plays. The path still hints at the format.
void QtMediaPlayer::open()
{
    const int descriptor = files_.openForReading(file_);
    if (descriptor < 0)
        return;
    auto file = std::make_unique<QFile>();
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return;
    }
    openedFile_ = std::move(file);
    const std::string path = file_.drive.root + file_.below;
    player_->setSourceDevice(openedFile_.get(),
                             QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(path))));
}

} // namespace tunelode::qt
