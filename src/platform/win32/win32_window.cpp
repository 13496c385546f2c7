/*
 * Builds a top-level window from a layout and keeps it laid out in twips. The constructor creates
 * the window sized for the system DPI, marks dialogs in its extra bytes, then resizes it for its
 * own DPI and builds its controls; dpiChanged repeats the placement when the window reaches a
 * screen of another DPI. Every dialog shares one hidden owner window. close() re-enables the
 * windows a modal showing disabled, releases the controls, detaches the object from the handle,
 * destroys the window and only then deletes the fonts, so no control is left holding a deleted
 * font.
 */
#include "platform/win32/win32_window.h"

#include "platform/win32/app_icon_resource.h"
#include "platform/win32/dpi.h"
#include "platform/win32/wide_text.h"
#include "rules/window_rules.h"

namespace tunelode::win32 {

namespace {

constexpr wchar_t kClassName[] = L"TunelodeWindow";
constexpr int kIsDialogSlot = 0; // window extra bytes: nonzero for dialogs

DWORD StyleOf(platform::WindowKind kind)
{
    return kind == platform::WindowKind::Main ? WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN
                                              : WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
}

DWORD ExStyleOf(platform::WindowKind kind)
{
    switch (kind) {
    case platform::WindowKind::Main: return 0;
    case platform::WindowKind::ToolDialog: return WS_EX_TOOLWINDOW;
    case platform::WindowKind::FixedDialog: return WS_EX_DLGMODALFRAME;
    }
    return 0;
}

// Dialogs are owned by one hidden window, which keeps them off the taskbar.
HWND DialogOwner()
{
    static const HWND owner =
        ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    return owner;
}

void SetIcon(HWND handle, int size, WPARAM which)
{
    HANDLE icon = ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(TUNELODE_ICON), IMAGE_ICON, size,
                               size, LR_SHARED);
    if (icon)
        ::SendMessageW(handle, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
}

} // namespace

void Win32Window::registerWindowClass()
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    // Room for the one LONG_PTR at kIsDialogSlot that the constructor writes and isDialog reads.
    windowClass.cbWndExtra = sizeof(LONG_PTR);
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    // A system colour index plus one stands for that colour's brush, here the button face colour.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    ::RegisterClassExW(&windowClass);
}

// The 32-character buffer holds kClassName; a longer class name comes back truncated and so never
// compares equal.
bool IsOurs(HWND handle)
{
    wchar_t name[32] = {};
    return handle && ::GetClassNameW(handle, name, 32) && std::wstring_view(name) == kClassName;
}

bool Win32Window::isDialog(HWND handle)
{
    // The class check comes first: only windows of this class carry the extra slot that is read
    // here.
    return IsOurs(handle) && ::GetWindowLongPtrW(handle, kIsDialogSlot) != 0;
}

namespace {

// Sizes a window so that its inner area is exactly that size, measured on
// the window itself: its frame, at whatever DPI it is drawn, is what it is.
void SetInnerSize(HWND handle, int width, int height)
{
    // The frame is the outer size less the client size. Example: outer width 816 and client width
    // 800 give a 16-pixel frame, so an inner width of 640 sets an outer width of 656.
    RECT outer{}, inner{};
    ::GetWindowRect(handle, &outer);
    ::GetClientRect(handle, &inner);
    ::SetWindowPos(handle, nullptr, 0, 0, width + (outer.right - outer.left) - inner.right,
                   height + (outer.bottom - outer.top) - inner.bottom,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

Win32Window::Win32Window(const platform::WindowLayout& layout, const Twips& twips)
    : layout_(layout), kind_(layout.kind), twips_(twips)
{
    // First at the system's DPI, with the frame that DPI gives; then at the window's own.
    RECT outer{0, 0, twips.toPixelsX(layout.clientWidth), twips.toPixelsY(layout.clientHeight)};
    ::AdjustWindowRectEx(&outer, StyleOf(kind_), FALSE, ExStyleOf(kind_));
    // Main windows have no owner and appear on the taskbar; every dialog is owned by the shared
    // hidden window.
    const HWND owner = kind_ == platform::WindowKind::Main ? nullptr : DialogOwner();
    // this becomes the creation parameter that windowProc stores at WM_NCCREATE; handle_ is still
    // null until this call returns, so messages sent during creation go to the default procedure.
    handle_ = ::CreateWindowExW(ExStyleOf(kind_), kClassName, Widen(layout.title).c_str(), StyleOf(kind_),
                                CW_USEDEFAULT, CW_USEDEFAULT, outer.right - outer.left,
                                outer.bottom - outer.top, owner, nullptr, ::GetModuleHandleW(nullptr), this);
    ::SetWindowLongPtrW(handle_, kIsDialogSlot, kind_ != platform::WindowKind::Main);
    if (layout.hasOwnIcon) {
        SetIcon(handle_, ::GetSystemMetrics(SM_CXICON), ICON_BIG);
        SetIcon(handle_, ::GetSystemMetrics(SM_CXSMICON), ICON_SMALL);
    }
    // Only now is the window's own DPI known, so twips_ is replaced and the inner size and
    // controls are computed at it.
    const int dpi = WindowDpi(handle_); // of the screen it was made on
    twips_ = Twips(dpi, dpi);
    SetInnerSize(handle_, twips_.toPixelsX(layout.clientWidth), twips_.toPixelsY(layout.clientHeight));
    controls_ = BuildControls(handle_, layout, twips_);
}

void Win32Window::dpiChanged(int dpi, const RECT* suggested)
{
    // The inner size is read in twips at the old DPI, before twips_ changes, so the window keeps
    // the same size in twips on the new screen.
    const int oldDpi = twips_.dpiY();
    const int innerWidth = innerWidthTwips(), innerHeight = innerHeightTwips();
    twips_ = Twips(dpi, dpi);
    PlaceControls(controls_, layout_, twips_);
    // The columns are rescaled by the ratio of the two DPIs.
    for (auto& [name, list] : controls_.listViews)
        list->rescaleColumns(oldDpi, dpi);
    if (!::IsZoomed(handle_)) { // a maximised window fills its new screen by itself
        // The suggested rectangle sets the position; SetInnerSize below then sets the size from
        // the saved twips, so the final size follows the inner size rather than the suggestion.
        if (suggested)
            ::SetWindowPos(handle_, nullptr, suggested->left, suggested->top,
                           suggested->right - suggested->left, suggested->bottom - suggested->top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
        SetInnerSize(handle_, twips_.toPixelsX(innerWidth), twips_.toPixelsY(innerHeight));
    }
    if (auto run = resize_) // the window logic sizes its controls again, in twips at the new DPI
        run();
}

// Closing is safe to repeat: close() does nothing once handle_ is null.
Win32Window::~Win32Window() { close(); }

void Win32Window::setTitle(const std::string& title)
{
    if (handle_)
        ::SetWindowTextW(handle_, Widen(title).c_str());
}

std::string Win32Window::title() const { return WindowText(handle_); }

void Win32Window::centreOnScreen()
{
    if (!handle_)
        return;
    RECT area{}, outer{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    ::GetWindowRect(handle_, &outer); // the frame, as it will be shown
    // Example: with a work area from 0 to 1920 wide and a window 800 wide, the left edge becomes
    // (1920 - 800) / 2 = 560.
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    ::SetWindowPos(handle_, nullptr, area.left + (area.right - area.left - width) / 2,
                   area.top + (area.bottom - area.top - height) / 2, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::focusFirstOnActivation()
{
    // Only the first showing picks the first tab stop; later showings keep whatever WM_ACTIVATE
    // saved when the window lost activation.
    if (!shown_)
        savedFocus_ = controls_.firstInTabOrder; // focused when the window is first activated
    shown_ = true;
}

void Win32Window::show()
{
    if (!handle_)
        return;
    // The rule for maximising applies to the first showing only, so a window restored by the user
    // is not maximised again.
    const bool maximized = !shown_ && rules::FirstShownMaximized(kind_);
    focusFirstOnActivation();
    ::ShowWindow(handle_, maximized ? SW_SHOWMAXIMIZED : SW_SHOW);
    ::SetForegroundWindow(handle_);
}

void Win32Window::showMaximized()
{
    if (!handle_)
        return;
    focusFirstOnActivation();
    ::ShowWindow(handle_, SW_SHOWMAXIMIZED);
    ::SetForegroundWindow(handle_);
}

void Win32Window::hide()
{
    if (handle_)
        ::ShowWindow(handle_, SW_HIDE);
}

void Win32Window::close()
{
    if (!handle_)
        return;
    // The other windows are enabled while this one still exists, so activation can return to one
    // of them.
    enableOtherWindows();
    controls_.releaseAll();
    const HWND handle = handle_;
    handle_ = nullptr; // ends a modal loop; late messages no longer reach this object
    ::SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
    ::DestroyWindow(handle);
    // The controls died with their parent above, so their fonts can be deleted now.
    controls_.deleteFonts();
}

bool Win32Window::isVisible() const { return handle_ && ::IsWindowVisible(handle_); }

int Win32Window::innerWidthTwips() const
{
    RECT inner{};
    // Both sizes are 0 once the window is closed.
    return handle_ && ::GetClientRect(handle_, &inner) ? twips_.toTwipsX(inner.right) : 0;
}

int Win32Window::innerHeightTwips() const
{
    RECT inner{};
    return handle_ && ::GetClientRect(handle_, &inner) ? twips_.toTwipsY(inner.bottom) : 0;
}

HWND Win32Window::controlHandle(const std::string& name) const
{
    const auto found = controls_.byName.find(name);
    // Returns null after close, even though byName still holds the closed window's entries.
    return handle_ && found != controls_.byName.end() ? found->second : nullptr;
}

// at() throws std::out_of_range for a name the layout does not have; each of these accessors does
// the same.
platform::Label& Win32Window::label(const std::string& name) { return *controls_.labels.at(name); }
platform::PushButton& Win32Window::button(const std::string& name) { return *controls_.buttons.at(name); }
platform::ComboBox& Win32Window::comboBox(const std::string& name) { return *controls_.comboBoxes.at(name); }
platform::DriveList& Win32Window::driveList(const std::string& name)
{
    return *controls_.driveLists.at(name);
}
platform::ListView& Win32Window::listView(const std::string& name) { return *controls_.listViews.at(name); }
platform::MediaPlayer& Win32Window::mediaPlayer(const std::string& name)
{
    return *controls_.mediaPlayers.at(name);
}

} // namespace tunelode::win32
