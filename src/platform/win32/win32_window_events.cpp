// The window procedure: control commands and notifications, the default
// button, resize, close and session-end requests, the busy cursor, focus on activation,
// and the context menu.
#include "platform/win32/win32_window.h"

#include "platform/win32/wide_text.h"
#include "rules/dialog_keys.h"
#include "rules/menu_text.h"
#include "rules/window_rules.h"

namespace tunelode::win32 {

namespace {

// Runs a copy of a handler: it may end the window, and the function with it.
void Run(const std::function<void()>& handler)
{
    if (auto run = handler)
        run();
}

} // namespace

Win32Window* Win32Window::fromHandle(HWND handle)
{
    // Returns null for foreign windows and for windows whose object close() has detached.
    if (!handle || !IsOurs(handle))
        return nullptr;
    auto* self = reinterpret_cast<Win32Window*>(::GetWindowLongPtrW(handle, GWLP_USERDATA));
    return self && self->handle_ ? self : nullptr;
}

bool Win32Window::answerDialogKey(const MSG& message)
{
    // Only key-downs of Enter and Escape are considered; everything else goes on to normal
    // dispatch.
    if (message.message != WM_KEYDOWN || !message.hwnd ||
        (message.wParam != VK_RETURN && message.wParam != VK_ESCAPE))
        return false;
    // GA_ROOT gives the top-level window of the control that received the key, which must be one
    // of ours.
    Win32Window* self = fromHandle(::GetAncestor(message.hwnd, GA_ROOT));
    if (!self)
        return false;
    // The layout's control that holds the focus (a combo box's own edit field belongs to it).
    HWND focused = message.hwnd;
    // Climbs from the focused window until its parent is our window. Example: the edit field
    // inside a combo box climbs to the combo box itself.
    while (focused && ::GetParent(focused) != self->handle_)
        focused = ::GetParent(focused);
    // Stays empty when the focus is on no named control, such as a line or a window outside the
    // layout.
    std::string focusedName;
    for (const auto& [name, handle] : self->controls_.byName) {
        if (handle == focused)
            focusedName = name;
    }
    wchar_t focusedClass[16] = {};
    // An open combo box list lets the rules leave Enter and Escape to the list, which closes on
    // them.
    const bool listOpen = focused && ::GetClassNameW(focused, focusedClass, 16) &&
                          std::wstring_view(focusedClass) == L"ComboBox" &&
                          ::SendMessageW(focused, CB_GETDROPPEDSTATE, 0, 0);
    const rules::DialogKeyAnswer answer = rules::AnswerDialogKey(
        self->layout_, message.wParam == VK_RETURN ? rules::DialogKey::Enter : rules::DialogKey::Escape,
        focusedName, listOpen);
    if (answer.press) {
        // at() throws if the rule names a button that has no window in this layout.
        const HWND target = self->controls_.byName.at(answer.press->name);
        // A disabled button is never pressed, but the key is still taken when the rule says so.
        if (::IsWindowEnabled(target))
            ::SendMessageW(self->handle_, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(target), BN_CLICKED),
                           reinterpret_cast<LPARAM>(target));
    }
    return answer.taken;
}

LRESULT CALLBACK Win32Window::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_NCCREATE carries the pointer given to CreateWindowExW; it is stored in the window's user
    // data for every later message.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<Win32Window*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // handle_ is null during creation and after close, so messages at those times get default
    // handling.
    if (!self || !self->handle_)
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    return self->handleMessage(message, wParam, lParam);
}

LRESULT Win32Window::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        // Without a control handle it is a click by id, as the dialog keys send it.
        HWND control = lParam ? reinterpret_cast<HWND>(lParam) : ::GetDlgItem(handle_, LOWORD(wParam));
        // A command with no control handle, such as a menu or accelerator command by id, is
        // treated as a button click.
        const int code = lParam ? HIWORD(wParam) : BN_CLICKED;
        const auto found = controls_.byHandle.find(control);
        if (found != controls_.byHandle.end())
            found->second->command(code);
        return 0;
    }
    case WM_NOTIFY: {
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        // Notifications go to the adapter of the control that sent them; when notify returns true,
        // its result is the answer, otherwise default handling follows.
        const auto found = controls_.byHandle.find(header.hwndFrom);
        LRESULT result = 0;
        if (found != controls_.byHandle.end() && found->second->notify(header, result))
            return result;
        break;
    }
    case kPlayerCannotPlay: TellWhyNotPlayed(); return 0;
    // The high word of wParam carries the new vertical DPI, and lParam points to the rectangle
    // Windows suggests.
    case WM_DPICHANGED: dpiChanged(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam)); return 0;
    case DM_GETDEFID:
        // Tells the dialog manager the default button's id, flagged with DC_HASDEFID; 0 means the
        // window has no default button.
        return controls_.defaultButtonId ? MAKELRESULT(controls_.defaultButtonId, DC_HASDEFID) : 0;
    case WM_SIZE: Run(resize_); return 0;
    case WM_CLOSE: // the window stays open: the handler decides
        Run(closeRequest_);
        return 0;
    case WM_QUERYENDSESSION: return TRUE; // the session may end: nothing here refuses it
    case WM_ENDSESSION:
        if (wParam) // it does end
            Run(sessionEnd_);
        return 0;
    case WM_SETCURSOR:
        // When not busy, default handling sets the class arrow cursor.
        if (!busy_)
            break;
        ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
        // TRUE stops any further cursor handling, so the wait cursor stays.
        return TRUE;
    case WM_ACTIVATE:
        // Deactivation saves the focused child. Activation restores it and returns 0 without
        // default handling, which would otherwise give the focus elsewhere.
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = ::GetFocus();
            if (focus && ::IsChild(handle_, focus))
                savedFocus_ = focus;
        } else if (savedFocus_ && ::IsWindow(savedFocus_)) {
            ::SetFocus(savedFocus_);
            return 0;
        }
        break;
    default: break;
    }
    return ::DefWindowProcW(handle_, message, wParam, lParam);
}

void Win32Window::setBusyCursor(bool busy)
{
    if (!handle_)
        return;
    busy_ = busy;
    POINT pointer{};
    ::GetCursorPos(&pointer);
    const HWND under = ::WindowFromPoint(pointer);
    // The cursor changes now only if the pointer is over this window; elsewhere, WM_SETCURSOR
    // applies busy_ when the pointer enters.
    if (under && ::GetAncestor(under, GA_ROOT) == handle_)
        ::SetCursor(::LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

void Win32Window::showContextMenu()
{
    if (!handle_ || layout_.contextMenu.empty())
        return;
    HMENU menu = ::CreatePopupMenu();
    for (std::size_t i = 0; i < layout_.contextMenu.size(); ++i) {
        // A caption of "-" makes a separator, which has no command id.
        if (layout_.contextMenu[i].caption == "-")
            ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        else
            ::AppendMenuW(menu, MF_STRING, i + 1,
                          Widen(rules::LiteralMenuText(layout_.contextMenu[i].caption)).c_str());
    }
    POINT pointer{};
    ::GetCursorPos(&pointer);
    // The menu runs a modal loop of its own; alive shows afterwards whether the object was
    // destroyed during it.
    const std::weak_ptr<int> alive = lifetime_;
    ::SetForegroundWindow(handle_); // else the menu does not close when the user clicks elsewhere
    // TPM_RETURNCMD returns the chosen id instead of posting WM_COMMAND, and TPM_NONOTIFY sends
    // the window no menu notifications.
    const auto chosen = static_cast<std::size_t>(::TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, pointer.x, pointer.y, 0, handle_, nullptr));
    ::DestroyMenu(menu);
    if (alive.expired() || !handle_ || chosen == 0)
        return;
    ::PostMessageW(handle_, WM_NULL, 0, 0);
    // chosen - 1 turns the returned id back into the index of the layout item.
    const auto handler = menuHandlers_.find(layout_.contextMenu[chosen - 1].name);
    if (handler != menuHandlers_.end()) // an item with no command, such as Cancel, does nothing
        Run(handler->second);
}

void Win32Window::onMenuItem(const std::string& item, std::function<void()> handler)
{
    // Registering a handler for the same item again replaces the earlier one.
    menuHandlers_[item] = std::move(handler);
}

} // namespace tunelode::win32
