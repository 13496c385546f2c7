#include "platform/qt/media_warm_up.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMetaObject>

#include <gst/gst.h>

namespace tunelode::qt {

// GStreamer's initialisation may run on any thread and runs once: a second
// call, Qt's, waits for the first to finish and then returns at once. Qt
// Multimedia's own start (its device list) must run on the user-interface
// thread: it is queued there for when GStreamer is ready, where it takes
// tens of milliseconds instead of seconds.
MediaWarmUp::MediaWarmUp()
    : thread_([] {
          gst_init_check(nullptr, nullptr, nullptr);
          QMetaObject::invokeMethod(
              QCoreApplication::instance(), [] { QMediaDevices::defaultAudioOutput(); },
              Qt::QueuedConnection);
      })
{
}

MediaWarmUp::~MediaWarmUp() { thread_.join(); }

} // namespace tunelode::qt
