// The windows-and-lists contract on the Win32 realisation, under Wine: the
// windows read through their handles and worked with keys and mouse messages.
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_window.h"
#include "tests/contract/window_list_contract.h"
#include "tests/win32/gui_pilot.h"
#include "tests/win32/window_probe.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

namespace tunelode::win32 {
namespace {

using namespace test;

// Each window here must be a Win32Window: dynamic_cast on a reference throws std::bad_cast for any
// other type instead of returning null.
HWND Top(platform::Window& window) { return dynamic_cast<Win32Window&>(window).handle(); }

HWND Control(platform::Window& window, const std::string& name)
{
    // A missing control fails the current test with its name in the message but still returns null
    // to the caller.
    const HWND control = dynamic_cast<Win32Window&>(window).controlHandle(name);
    EXPECT_TRUE(control) << name;
    return control;
}

// Near the start of a row's label, laid out below the first row.
POINT RowPoint(HWND list, std::size_t row)
{
    // LVM_GETITEMRECT reads which part of the item to measure from the left field of the rectangle
    // it is given; LVIR_LABEL asks for the label of row 0.
    RECT first{};
    first.left = LVIR_LABEL;
    ::SendMessageW(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    const int height = first.bottom - first.top;
    // Rows are taken as equal in height below row 0, and the point is 4 pixels into the label at
    // mid-row: top 20, bottom 37 and row 2 give height 17 and y = 20 + 34 + 8 = 62.
    return {first.left + 4, first.top + static_cast<int>(row) * height + height / 2};
}

// The window messages of one mouse button, with the flag that marks that button held in a
// message's wParam.
struct ButtonMessages {
    UINT down, up, doubleClick;
    WPARAM held;
};

ButtonMessages MessagesOf(int button)
{
    // Any button other than Left or Right is taken as the middle button.
    switch (button) {
    case platform::MouseButton::Left: return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, MK_LBUTTON};
    case platform::MouseButton::Right: return {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, MK_RBUTTON};
    default: return {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, MK_MBUTTON};
    }
}

// The messages the mouse makes over the list: the pointer moved there, then
// the presses and releases; a class with double clicks gets the second
// press of a double click as its own message.
void Press(HWND list, int button, std::size_t row, bool twice)
{
    // The messages carry the point in the list's own coordinates, while the cursor is placed at
    // the same point in screen coordinates.
    const POINT at = RowPoint(list, row);
    POINT onScreen = at;
    ::ClientToScreen(list, &onScreen);
    ::SetCursorPos(onScreen.x, onScreen.y);
    const ButtonMessages m = MessagesOf(button);
    const LPARAM where = MAKELPARAM(at.x, at.y);
    ::SendMessageW(list, m.down, m.held, where);
    ::SendMessageW(list, m.up, 0, where);
    // A double click is a first press and release, then the double-click message in place of a
    // second press, then a second release.
    if (twice) {
        ::SendMessageW(list, m.doubleClick, m.held, where);
        ::SendMessageW(list, m.up, 0, where);
    }
}

// The contract's checks reach the Win32 windows only through these callbacks, each built from
// handles, window messages and input.
contract::WindowProbe Probe(platform::WindowFactory& windows)
{
    return {
        .windows = windows,
        .showActive =
            [](platform::Window& window) {
                window.show();
                // A failed ASSERT_TRUE returns only from this lambda, though the test is still
                // marked failed; the window counts as active once it is the foreground window.
                ASSERT_TRUE(WaitUntil([&window] { return ::GetForegroundWindow() == Top(window); }));
            },
        .waitUntil = [](const std::function<bool()>& condition,
                        int limit) { return WaitUntil(condition, static_cast<DWORD>(limit)); },
        .font =
            [](platform::Window& window, const std::string& name) {
                const auto font =
                    reinterpret_cast<HFONT>(::SendMessageW(Control(window, name), WM_GETFONT, 0, 0));
                LOGFONTW face{};
                ::GetObjectW(font, sizeof face, &face);
                const HDC screen = ::GetDC(nullptr);
                const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
                ::ReleaseDC(nullptr, screen);
                // Points are pixels times 72 over the screen DPI: an lfHeight of -15 at 96 DPI
                // gives 15 × 72 / 96 = 11.25 points. Bold means a weight of at least FW_BOLD.
                return contract::ShownFont{Narrow(face.lfFaceName), std::abs(face.lfHeight) * 72.0 / dpi,
                                           face.lfWeight >= FW_BOLD};
            },
        .hasFocus =
            [](platform::Window& window, const std::string& name) {
                const HWND control = Control(window, name), focus = ::GetFocus();
                // When no window has the focus, the control is not focused.
                return focus && (focus == control || ::IsChild(control, focus)); // a combo box's edit field
            },
        .pressTab =
            [](platform::Window&) {
                // The key comes through the display: until the focus has moved.
                const HWND before = ::GetFocus();
                TypeKey(VK_TAB);
                WaitUntil([before] { return ::GetFocus() != before; });
            },
        .focus = [](platform::Window& window, const std::string& name) { ::SetFocus(Control(window, name)); },
        // Through the program's own message loop, like a key from the
        // keyboard; what is posted is handled before the wait looks.
        .pressKey =
            [](platform::Window&, rules::DialogKey key) {
                PostKeyToFocus(key == rules::DialogKey::Enter ? VK_RETURN : VK_ESCAPE);
                WaitUntil([] { return true; });
            },
        .shownRows =
            [](platform::Window& window, const std::string& name) {
                return static_cast<std::size_t>(RowCount(Control(window, name)));
            },
        .shownSelection = [](platform::Window& window,
                             const std::string& name) -> std::optional<std::size_t> {
            // A negative row from SelectedRow is read as no selection.
            const int row = SelectedRow(Control(window, name));
            if (row < 0)
                return std::nullopt;
            return static_cast<std::size_t>(row);
        },
        .click = [](platform::Window& window, const std::string& name, int button,
                    std::size_t row) { Press(Control(window, name), button, row, false); },
        .doubleClick = [](platform::Window& window, const std::string& name, int button,
                          std::size_t row) { Press(Control(window, name), button, row, true); },
        .offCentre =
            [](platform::Window& window) {
                RECT frame{}, area{};
                ::GetWindowRect(Top(window), &frame);
                ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
                // The offsets are measured between the centre of the window's frame and the centre
                // of the work area, which is the screen without the taskbar.
                const long dx = (frame.left + frame.right) / 2 - (area.left + area.right) / 2;
                const long dy = (frame.top + frame.bottom) / 2 - (area.top + area.bottom) / 2;
                // The larger of the two offsets: a frame centred at 300,400 on a work area centred
                // at 500,380 is 200 pixels off centre.
                return static_cast<int>(std::max(std::abs(dx), std::abs(dy)));
            },
        .position =
            [](platform::Window& window) {
                RECT frame{};
                ::GetWindowRect(Top(window), &frame);
                return std::pair<int, int>{frame.left, frame.top};
            },
        .moveBy =
            [](platform::Window& window, int dx, int dy) {
                RECT frame{};
                ::GetWindowRect(Top(window), &frame);
                ::SetWindowPos(Top(window), nullptr, frame.left + dx, frame.top + dy, 0, 0,
                               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            },
    };
}

class WindowListContract : public ::testing::Test {
protected:
    Win32Platform toolkit_;
    // Initialised after toolkit_, which is declared first, because the probe is made from its
    // window factory.
    contract::WindowProbe probe_ = Probe(toolkit_.windows());
};

// Each test runs one check of the shared contract, with a fresh toolkit and probe built by the
// fixture.
TEST_F(WindowListContract, Fonts) { contract::CheckFonts(probe_); }
TEST_F(WindowListContract, TabOrder) { contract::CheckTabOrder(probe_); }
TEST_F(WindowListContract, DialogKeys) { contract::CheckDialogKeys(probe_); }
TEST_F(WindowListContract, DriveList) { contract::CheckDriveList(probe_); }
TEST_F(WindowListContract, Presses) { contract::CheckPresses(probe_); }
TEST_F(WindowListContract, DoubleClicks) { contract::CheckDoubleClicks(probe_); }
TEST_F(WindowListContract, RowBatches) { contract::CheckRowBatches(probe_); }
TEST_F(WindowListContract, Placement) { contract::CheckPlacement(probe_); }

} // namespace
} // namespace tunelode::win32
