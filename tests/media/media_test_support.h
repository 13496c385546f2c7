#pragma once

#include "platform/posix/posix_drive_catalog.h"
#include "platform/posix/posix_file_opener.h"
#include "platform/qt/qt_media_player.h"
#include "tests/sound/watchdog.h"

#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace tunelode::media_test {

// Real playback runs in real time even on a silent sink, and a loaded
// machine can be slow to start a pipeline: waits are generous.
constexpr int kPatienceMs = 20000;

template <typename Condition> bool Eventually(Condition condition)
{
    return QTest::qWaitFor(condition, kPatienceMs);
}

// The Qt player inside the component, to watch what really plays. The
// component makes a new one for every file name written: look again after
// each write.
inline QMediaPlayer& BackendOf(qt::QtMediaPlayer& player)
{
    auto* backend = player.findChild<QMediaPlayer*>();
    EXPECT_NE(backend, nullptr);
    return *backend;
}

// What the player is doing, for failure messages.
inline std::string Describe(const QMediaPlayer& backend)
{
    return "state " + std::to_string(backend.playbackState()) + ", status " +
           std::to_string(backend.mediaStatus()) + ", position " + std::to_string(backend.position()) +
           " of " + std::to_string(backend.duration()) + ", error '" + backend.errorString().toStdString() +
           "'";
}

inline bool PlayingAtLeast(const QMediaPlayer& backend, qint64 ms)
{
    return backend.playbackState() == QMediaPlayer::PlayingState && backend.position() >= ms;
}

// A temporary folder, removed with all it holds, also the names that are
// not text (QTemporaryDir alone leaves those behind).
class ScratchFolder {
public:
    ScratchFolder() { dir_.setAutoRemove(false); }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root(), ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string root() const { return QFile::encodeName(dir_.path()).toStdString(); }
    // A name inside the folder, as native bytes.
    std::string path(const std::string& name) const { return root() + "/" + name; }
    // A file below the folder ("a.wav", "Music/a.wav") as a scan of a drive
    // on the folder lists it.
    platform::FileLocation location(const std::string& below) const
    {
        return {posix::DriveOnFolder('c', root()).value(), below};
    }

private:
    QTemporaryDir dir_;
};

using sound_test::Watchdog;

// The program's own opener: a player reaches files as the program's does.
inline platform::FileOpener& ProgramFiles()
{
    static posix::PosixFileOpener opener;
    return opener;
}

// Whether a descriptor of this process refers to the file at `path`.
inline bool IsOpenHere(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path wanted = fs::canonical(path, error);
    for (const auto& entry : fs::directory_iterator("/proc/self/fd", error)) {
        std::error_code readError;
        if (fs::read_symlink(entry.path(), readError) == wanted)
            return true;
    }
    return false;
}

} // namespace tunelode::media_test
