#pragma once

#include <windows.h>

namespace tunelode::win32 {

// A control of a top-level window as the window's procedure sees it: the
// window forwards the control's WM_COMMAND and WM_NOTIFY messages, and
// releases the control before destroying its window handles.
class ChildControl {
public:
    virtual ~ChildControl() = default;
    virtual void command(int /*code*/) {}
    // True when the notification was handled; `result` is then the answer.
    virtual bool notify(const NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
    // The handle is about to go: from now on every call does nothing.
    virtual void release() = 0;
};

} // namespace tunelode::win32
