#include "platform/qt/qt_media_player.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    openedFile_.reset();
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

// The player reads the file through a descriptor opened here, never by
// name: the open neither blocks (a FIFO would wait for a writer) nor follows a
// link, and anything but a regular file is left unplayed. The name still
// hints at the format.
void QtMediaPlayer::open(const std::string& nativePath)
{
    const int descriptor = ::open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return;
    struct stat status {};
    auto file = std::make_unique<QFile>();
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return;
    }
    openedFile_ = std::move(file);
    player_->setSourceDevice(openedFile_.get(),
                             QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(nativePath))));
}

} // namespace tunelode::qt
