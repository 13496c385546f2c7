/*
 * Writes tone files by running the GStreamer launch tool with a source, converter, the given
 * encoder elements and a file sink; each writer succeeds only when that run ends well.
 */
#include "tests/media/audio_fixtures.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <fstream>

namespace tunelode::media_test {

namespace {

// A 440 Hz tone through a GStreamer encoder and muxer, by gst-launch-1.0.
bool EncodeTone(const std::string& path, int ms, const QStringList& encoder)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    if (tool.isEmpty())
        return false;
    // audiotestsrc makes 1024-sample buffers at 44.1 kHz, a 440 Hz sine.
    const int buffers = ms * 441 / 10240 + 1;
    QStringList arguments = {
        QStringLiteral("-q"), QStringLiteral("audiotestsrc"), QStringLiteral("num-buffers=%1").arg(buffers),
        QStringLiteral("!"),  QStringLiteral("audioconvert"), QStringLiteral("!")};
    arguments += encoder;
    arguments += {QStringLiteral("!"), QStringLiteral("filesink"),
                  QStringLiteral("location=") + QString::fromStdString(path)};
    QProcess process;
    process.start(tool, arguments);
    // Waits up to 60 s; tellg is -1 for a file that cannot be opened, so a missing or empty output
    // counts as failure.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0 && std::ifstream(path, std::ios::ate).tellg() > 0;
}

} // namespace

bool WriteWma(const std::string& path, int ms)
{
    return EncodeTone(path, ms,
                      {QStringLiteral("avenc_wmav2"), QStringLiteral("!"), QStringLiteral("asfmux")});
}

bool WriteMp3Tone(const std::string& path, int ms)
{
    return EncodeTone(path, ms, {QStringLiteral("lamemp3enc")});
}

} // namespace tunelode::media_test
