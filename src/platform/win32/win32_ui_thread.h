#pragma once

#include "platform/ui_thread.h"

#include <windows.h>

namespace tunelode::win32 {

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

} // namespace tunelode::win32
