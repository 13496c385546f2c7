#pragma once

#include <thread>

namespace tunelode::qt {

// Starts the media framework (GStreamer, under Qt Multimedia) on a thread of
// its own while the program starts, so that the first Play does not wait for
// it: loading the plugin registry takes tens of milliseconds, and seconds
// when its cache must be rebuilt (a new user, new plugins). The player's own
// start waits for this one to finish if it has not yet. Construct it after
// the application object; the destructor waits for the thread.
class MediaWarmUp {
public:
    MediaWarmUp();
    ~MediaWarmUp();
    MediaWarmUp(const MediaWarmUp&) = delete;
    MediaWarmUp& operator=(const MediaWarmUp&) = delete;

private:
    std::thread thread_;
};

} // namespace tunelode::qt
