// Times how long pressing Play holds the window: the player window created,
// shown and given a file, as "Play file" does, in a fresh program each round
// (the first Play of a run is the one that pays for starting the media
// framework). Each round starts the program, lets it idle for a second (the
// user picking a drive and scanning), then plays a 440 Hz WAV and watches a
// 5 ms timer for 1.5 s. Figures: the time the Play handler takes, and the
// longest gap between timer ticks after it; the reference is the longest gap
// over the same 1.5 s with nothing played, in the same program.
//
// Cases: without a sound device (PULSE_SERVER names no server) and with one
// (a sound server of the bench's own, scripts/sound-server.sh), each with the
// media framework's plugin cache warm and cold (a new cache folder, as for a
// new user or after a plugin update).
//
// Usage: player_start_bench [ROUNDS]   (5 by default)

#include "actions/play_file.h"
#include "bench/bench_support.h"
#include "platform/posix/posix_drive_catalog.h"
#include "platform/posix/posix_file_opener.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_window_factory.h"
#include "tests/sound/audio_files.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace tunelode;

// The longest gap between ticks of a 5 ms timer over `ms`.
double LongestStall(int ms)
{
    QElapsedTimer sinceTick, total;
    sinceTick.start();
    total.start();
    double longest = 0;
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.restart();
        if (total.elapsed() >= ms)
            loop.quit();
    });
    tick.start();
    loop.exec();
    return longest;
}

void Idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// One round in this process: prints "PLAY_MS STALL_MS IDLE_STALL_MS".
int Round(int argc, char** argv, const std::string& song)
{
    posix::PosixFileOpener opener;
    qt::QtApplication application(argc, argv);
    qt::QtWindowFactory windows(opener);
    const std::size_t slash = song.rfind('/');
    const platform::FileLocation file{posix::DriveOnFolder('c', song.substr(0, slash)).value(),
                                      song.substr(slash + 1)};
    // The program already shows windows when Play is pressed: fonts and
    // styles are loaded.
    QWidget shown;
    QLabel label(QStringLiteral("Tunelode"), &shown);
    QPushButton button(QStringLiteral("Stop"), &shown);
    shown.show();
    Idle(1000);
    const double idleStall = LongestStall(1500);

    QElapsedTimer handler;
    handler.start();
    actions::PlayFile player(windows, "C:\\song.wav");
    player.show();
    player.play("song.wav", file);
    const double playMs = double(handler.nsecsElapsed()) / 1e6;
    const double stall = LongestStall(1500);
    std::printf("%.1f %.1f %.1f\n", playMs, stall, idleStall);
    return 0;
}

struct Figures {
    std::vector<double> play, stall, idle;
};

Figures RunCase(const QString& self, const QString& song, const QProcessEnvironment& environment,
                bool coldCache, int rounds)
{
    Figures figures;
    for (int r = 0; r < rounds; ++r) {
        QTemporaryDir cache;
        QProcessEnvironment env = environment;
        if (coldCache)
            env.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(self, {QStringLiteral("--round"), song});
        child.waitForFinished(60000);
        double play = 0, stall = 0, idle = 0;
        if (std::sscanf(child.readAllStandardOutput().constData(), "%lf %lf %lf", &play, &stall, &idle) !=
            3) {
            std::fprintf(stderr, "a round failed\n");
            std::exit(1);
        }
        figures.play.push_back(play);
        figures.stall.push_back(stall);
        figures.idle.push_back(idle);
    }
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace tunelode;
    if (argc == 3 && std::string(argv[1]) == "--round") {
        int qtArgc = 1;
        return Round(qtArgc, argv, argv[2]);
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication application(argc, argv);
    QTemporaryDir work;
    const std::string song = work.path().toStdString() + "/song.wav";
    sound_test::WriteWav(song, 5000);

    // A sound server of the bench's own, for the case with a device.
    const QString script = QStringLiteral(TUNELODE_SOURCE_DIR "/scripts/sound-server.sh");
    const QString server = work.path() + QStringLiteral("/server");
    if (QProcess::execute(script, {QStringLiteral("start"), server}) != 0) {
        std::fprintf(stderr, "the sound server did not start\n");
        return 1;
    }

    std::printf("player start, median of %d fresh programs each (ms):\n", rounds);
    std::printf("%-22s %10s %12s %12s %8s\n", "case", "Play held", "longest gap", "idle gap", "ratio");
    for (const bool device : {false, true}) {
        for (const bool cold : {false, true}) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("PULSE_SERVER"), device
                                                           ? QStringLiteral("unix:") + server + "/native"
                                                           : QStringLiteral("unix:") + work.path() + "/none");
            const Figures f = RunCase(QCoreApplication::applicationFilePath(), QString::fromStdString(song),
                                      env, cold, rounds);
            const double held = bench::Median(f.play), gap = bench::Median(f.stall),
                         idle = bench::Median(f.idle);
            const std::string name =
                std::string(device ? "device" : "no device") + (cold ? ", cold cache" : ", warm cache");
            std::printf("%-22s %10.1f %12.1f %12.1f %8.1f\n", name.c_str(), held, gap, idle,
                        std::max(held, gap) / std::max(idle, 1.0));
        }
    }
    QProcess::execute(script, {QStringLiteral("stop"), server});
    return 0;
}
