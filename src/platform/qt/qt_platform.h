#pragma once

#include "platform/qt/qt_event_pump.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_program.h"
#include "platform/qt/qt_settings_store.h"
#include "platform/qt/qt_window_factory.h"

#include <QApplication>

namespace tunelode::qt {

// The Qt application and one of each Qt service, for the program's main().
// Construct it only when displayAvailable() says so.
class QtPlatform {
public:
    QtPlatform(int& argc, char** argv);

    platform::WindowFactory& windows() { return windows_; }
    platform::MessageBoxes& messages() { return messages_; }
    platform::Program& program() { return program_; }
    platform::EventPump& pump() { return pump_; }
    platform::SettingsStore& settings() { return settings_; }

    // Runs the event loop; the program leaves it only through Program::end().
    int exec();

private:
    QApplication application_;
    QtWindowFactory windows_;
    QtMessageBoxes messages_;
    QtSettingsStore settings_;
    QtProgram program_{settings_};
    QtEventPump pump_;
};

} // namespace tunelode::qt
