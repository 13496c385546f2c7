// The list view's events: cells asked for painting, selection by the user,
// header clicks, keys, and mouse presses (which select before they report).
#include "platform/win32/win32_list_view.h"

#include <windowsx.h>

namespace tunelode::win32 {

bool Win32ListView::notify(const NMHDR& header, LRESULT& result)
{
    result = 0;
    switch (header.code) {
    case LVN_GETDISPINFOW:
        fillCell(*reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(&header)));
        return true;
    case LVN_ITEMCHANGED: {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        if (showingSelection_ || !model_ || !(change.uChanged & LVIF_STATE) ||
            !((change.uNewState ^ change.uOldState) & LVIS_SELECTED))
            return true;
        const int selected = ListView_GetNextItem(handle_, -1, LVNI_SELECTED);
        const std::optional<std::size_t> position =
            selected >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(selected)) : std::nullopt;
        if (position != model_->selectedPosition())
            model_->select(position);
        return true;
    }
    case LVN_COLUMNCLICK:
        if (auto run = columnClick_) // a copy: the handler may end the window
            run(reinterpret_cast<const NMLISTVIEW&>(header).iSubItem + 1);
        return true;
    case LVN_KEYDOWN:
        if (auto run = keyDown_)
            run(reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey);
        return true;
    default: return false;
    }
}

void Win32ListView::pressed(int button, POINT point)
{
    if (button != platform::MouseButton::Left)
        ::SetFocus(handle_); // the control takes the focus on a left press itself
    LVHITTESTINFO hit{};
    hit.pt = point;
    std::optional<std::size_t> rowUnder;
    if (ListView_SubItemHitTest(handle_, &hit) >= 0 && hit.iItem >= 0)
        rowUnder = static_cast<std::size_t>(hit.iItem);
    if (auto run = mouseDown_) // a copy: the handler may end the window
        run(button, rowUnder);
}

namespace {

bool IsUserPress(UINT message)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: return true;
    default: return false;
    }
}

} // namespace

LRESULT CALLBACK Win32ListView::subclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                             DWORD_PTR data)
{
    auto* self = reinterpret_cast<Win32ListView*>(data);
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // Rows still waiting for their batch reach the control before the user
    // acts on it: what a key or a press works on is what the list holds.
    if (IsUserPress(message))
        self->showAllRows();
    switch (message) {
    case WM_TIMER:
        if (wParam != kFlushTimerId)
            break;
        self->showAllRows();
        return 0;
    // The second press of a double click is a press too.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        const LRESULT result = ::DefSubclassProc(hwnd, message, wParam, lParam);
        self->pressed(platform::MouseButton::Left, point);
        return result;
    }
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        self->pressed(platform::MouseButton::Right, point);
        return 0; // no drag detection and no NM_RCLICK: the press was the event
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: self->pressed(platform::MouseButton::Middle, point); return 0;
    default: break;
    }
    return ::DefSubclassProc(hwnd, message, wParam, lParam);
}

} // namespace tunelode::win32
