#include "platform/qt/qt_media_player.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMetaObject>
#include <QString>
#include <QUrl>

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
    // The last feed closes: its copy stops, and its open, if it answers
    // late, is let go. This start is told when its file is open.
    auto startOpened = std::make_shared<int>(0);
    startOpened_ = startOpened;
    feed_ =
        FileFeed::start(files_, file_, [this, wanted = std::weak_ptr<int>(startOpened)](long long length) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [this, wanted, length] {
                    if (const auto still = wanted.lock(); still && still == startOpened_)
                        playOpened(length);
                },
                Qt::QueuedConnection);
        });
    player_ = std::make_unique<QMediaPlayer>(this);
    player_->setAudioOutput(&output_);
    // Queued: the handler may destroy the player that sent the signal.
    connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this, &QtMediaPlayer::restartIfEndedUnplayed,
            Qt::QueuedConnection);
}

// The media framework takes a descriptor by URL (fd://N) and reads it in its
// own threads; a socket never blocks its state changes. The length lets it
// tell the duration. The dot after the number keeps QUrl from reading it as
// an IPv4 address (fd://0.0.0.N); the framework stops reading it at the dot.
void QtMediaPlayer::playOpened(long long length)
{
    if (!feed_ || !player_)
        return;
    player_->setSource(QUrl(QStringLiteral("fd://%1.?size=%2").arg(feed_->readEnd()).arg(length)));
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

bool QtMediaPlayer::hasOutputDevice() const { return !QMediaDevices::audioOutputs().isEmpty(); }

} // namespace tunelode::qt
