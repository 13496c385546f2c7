#pragma once

#include "platform/qt/display_check.h"
#include "platform/qt/media_messages.h"
#include "platform/qt/media_warm_up.h"
#include "platform/qt/qt_program.h"
#include "platform/qt/qt_ui_services.h"
#include "platform/qt/qt_window_factory.h"
#include "platform/qt/termination_signals.h"
#include "rules/throttled_pump.h"

#include <QApplication>

#include <optional>

namespace tunelode::qt {

// The Qt application and one of each Qt service, for the program's main();
// the settings are a file of the user's (UserSettingsFolder()), and the
// player opens files with `files`. `desktopId` names the program's desktop
// entry (without ".desktop"): its windows belong to that entry in docks and
// task bars (a benchmark needs none).
// Construct it only when DisplayAvailable() says so; a display that still
// cannot be used ends the process with the same one line (DisplayStartGuard).
class QtPlatform {
public:
    QtPlatform(int& argc, char** argv, platform::FileOpener& files, const char* desktopId = nullptr);

    platform::WindowFactory& windows() { return windows_; }
    platform::MessageBoxes& messages() { return messages_; }
    platform::Program& program() { return program_; }
    platform::EventPump& pump() { return pump_; }
    platform::UiThread& uiThread() { return uiThread_; }

    // Runs the event loop; the program leaves it only through Program::end().
    int exec();

private:
    std::optional<DisplayStartGuard> displayStart_{std::in_place}; // until the application exists
    QApplication application_;
    // The display answered: the start guard goes, and the media framework's
    // messages are routed before the framework starts (MediaWarmUp).
    bool displayAnswered_ = (displayStart_.reset(), RouteMediaMessages(), true);
    QtWindowFactory windows_;
    QtMessageBoxes messages_;
    QtProgram program_;
    QtEventPump events_;
    rules::ThrottledPump pump_{events_};
    QtUiThread uiThread_;
    MediaWarmUp mediaWarmUp_; // after the application, which it posts to
    TerminationSignals signals_;
};

} // namespace tunelode::qt
