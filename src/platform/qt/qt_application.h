#pragma once

#include "platform/qt/display_check.h"
#include "platform/qt/media_messages.h"
#include "platform/qt/media_warm_up.h"
#include "platform/qt/termination_signals.h"

#include <QApplication>

#include <optional>

namespace tunelode::qt {

// The Qt application and what the process has once beside it: the media
// framework's start and messages, and the termination signals. The services
// the windows use are made after it (LinuxServices). `desktopId` names the
// program's desktop entry (without ".desktop"): its windows belong to that
// entry in docks and task bars (a benchmark needs none).
// Construct it only when DisplayAvailable() says so; a display that still
// cannot be used ends the process with the same one line (DisplayStartGuard).
class QtApplication {
public:
    QtApplication(int& argc, char** argv, const char* desktopId = nullptr);

    // Runs the event loop; the program leaves it only through Program::end().
    int exec();

private:
    std::optional<DisplayStartGuard> displayStart_{std::in_place}; // until the application exists
    QApplication application_;
    // The display answered: the start guard goes, and the media framework's
    // messages are routed before the framework starts (MediaWarmUp).
    bool displayAnswered_ = (displayStart_.reset(), RouteMediaMessages(), true);
    MediaWarmUp mediaWarmUp_; // after the application, which it posts to
    TerminationSignals signals_;
};

} // namespace tunelode::qt
