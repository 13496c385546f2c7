#pragma once

#include "platform/event_pump.h"
#include "platform/ui.h"
#include "platform/ui_thread.h"

#include <QObject>

namespace tunelode::qt {

// The user-interface services beside the windows: the event pump, work posted
// to the interface thread, and the message boxes.

// Runs Qt's pending events, then returns.
class QtEventPump : public platform::EventPump {
public:
    void pump() override;
};

// Posts work as queued calls on an object of the thread that made this.
class QtUiThread : public platform::UiThread {
public:
    void post(std::function<void()> work) override;

private:
    QObject receiver_; // its pending calls go with it
};

// Standard application-modal message boxes with plain-text prompts.
class QtMessageBoxes : public platform::MessageBoxes {
public:
    bool askYesNo(const std::string& title, const std::string& prompt) override;
    void showError(const std::string& title, const std::string& prompt) override;
};

} // namespace tunelode::qt
