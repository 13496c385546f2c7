#pragma once

#include "platform/event_pump.h"
#include "platform/ui.h"
#include "platform/ui_thread.h"

#include <windows.h>

namespace tunelode::win32 {

// The user-interface services beside the windows: the event pump, work posted
// to the interface thread, and the message boxes.

// Handles every pending message, then returns.
class Win32EventPump : public platform::EventPump {
public:
    void pump() override;
};

// Posts work as messages to a message-only window of the thread that made
// this; any message loop of that thread runs them.
class Win32UiThread : public platform::UiThread {
public:
    Win32UiThread();
    ~Win32UiThread() override;
    Win32UiThread(const Win32UiThread&) = delete;
    Win32UiThread& operator=(const Win32UiThread&) = delete;

    void post(std::function<void()> work) override;

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND receiver_ = nullptr;
};

// Standard message boxes, owned by the active window.
class Win32MessageBoxes : public platform::MessageBoxes {
public:
    bool askYesNo(const std::string& title, const std::string& prompt) override;
    void showError(const std::string& title, const std::string& prompt) override;
};

} // namespace tunelode::win32
