// Windows built from the program's layouts: how they are first shown, and
// their layout at the DPI of the screen they are drawn on.
#include "actions/play_file_layout.h"
#include "app/main_layout.h"
#include "platform/win32/win32_services.h"
#include "platform/win32/win32_window.h"
#include "scan/scan_drive_layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tunelode::win32 {
namespace {

std::unique_ptr<Win32Window> Build(Win32Services& win32, const platform::WindowLayout& layout)
{
    std::unique_ptr<platform::Window> window = win32.services().windows.create(layout);
    return std::unique_ptr<Win32Window>(dynamic_cast<Win32Window*>(window.release()));
}

// A main window appears maximised however it is first shown (the scan
// dialog shows it with a plain show when NewPattern is "1"); later shows
// keep the state the user gave it. A dialog appears as laid out.
TEST(WindowShow, AMainWindowAppearsMaximisedAtItsFirstShowAndKeepsItsStateAfter)
{
    Win32Services win32;
    const auto main = Build(win32, app::MainLayout());
    main->show();
    EXPECT_TRUE(::IsZoomed(main->handle()));
    ::ShowWindow(main->handle(), SW_RESTORE);
    main->hide();
    main->show();
    EXPECT_FALSE(::IsZoomed(main->handle()));

    const auto dialog = Build(win32, scan::ScanDriveLayout());
    dialog->show();
    EXPECT_FALSE(::IsZoomed(dialog->handle()));
}

// Where a control of a window lies, in pixels of its inner area.
RECT ControlRect(const Win32Window& window, const std::string& name)
{
    RECT rect{};
    ::GetWindowRect(window.controlHandle(name), &rect);
    ::MapWindowPoints(nullptr, window.handle(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

int Pixels(int twips, int dpi) { return ::MulDiv(twips, dpi, 1440); }

// The window follows a move to a screen of another DPI: inner size, controls
// and fonts in twips at the new DPI, and back.
TEST(WindowDpi, LayoutFollowsTheDpiOfTheScreenTheWindowMovesTo)
{
    Win32Services win32;
    const platform::WindowLayout& layout = actions::PlayFileLayout();
    const auto player = Build(win32, layout);
    const HDC screen = ::GetDC(nullptr);
    const int systemDpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);

    for (const int dpi : {144, 120, systemDpi}) {
        ::SendMessageW(player->handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), 0);
        RECT inner{};
        ::GetClientRect(player->handle(), &inner);
        EXPECT_EQ(inner.right, Pixels(layout.clientWidth, dpi)) << dpi;
        EXPECT_EQ(inner.bottom, Pixels(layout.clientHeight, dpi)) << dpi;
        EXPECT_EQ(Pixels(player->innerWidthTwips(), dpi), inner.right) << dpi; // read at the new DPI too
        for (const platform::ControlLayout& control : layout.controls) {
            if (!player->controlHandle(control.name))
                continue; // the media player has no window
            const RECT rect = ControlRect(*player, control.name);
            EXPECT_EQ(rect.left, Pixels(control.left, dpi)) << control.name << " " << dpi;
            EXPECT_EQ(rect.top, Pixels(control.top, dpi)) << control.name << " " << dpi;
            EXPECT_EQ(rect.right - rect.left, Pixels(control.width, dpi)) << control.name << " " << dpi;
            EXPECT_EQ(rect.bottom - rect.top, Pixels(control.height, dpi)) << control.name << " " << dpi;
        }
        // The label's font: 11.25 points at this DPI.
        const HFONT font =
            reinterpret_cast<HFONT>(::SendMessageW(player->controlHandle("Playing"), WM_GETFONT, 0, 0));
        LOGFONTW face{};
        ::GetObjectW(font, sizeof face, &face);
        EXPECT_EQ(-face.lfHeight, static_cast<LONG>(std::lround(11.25 * dpi / 72.0))) << dpi;
    }
}

// Windows suggests where the window goes on its new screen: it goes there,
// with its inner area exactly the layout's at the new DPI.
TEST(WindowDpi, TheWindowTakesThePlaceWindowsSuggests)
{
    Win32Services win32;
    const platform::WindowLayout& layout = actions::PlayFileLayout();
    const auto player = Build(win32, layout);
    RECT suggested{200, 150, 200 + Pixels(layout.clientWidth, 144) + 20,
                   150 + Pixels(layout.clientHeight, 144) + 40};
    ::SendMessageW(player->handle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                   reinterpret_cast<LPARAM>(&suggested));
    RECT outer{}, inner{};
    ::GetWindowRect(player->handle(), &outer);
    ::GetClientRect(player->handle(), &inner);
    EXPECT_EQ(std::make_pair(outer.left, outer.top), std::make_pair(200L, 150L));
    EXPECT_EQ(std::make_pair(inner.right, inner.bottom),
              std::make_pair(static_cast<LONG>(Pixels(layout.clientWidth, 144)),
                             static_cast<LONG>(Pixels(layout.clientHeight, 144))));
}

} // namespace
} // namespace tunelode::win32
