#include "platform/win32/window_controls.h"

#include "platform/win32/wide_text.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tunelode::win32 {

namespace {

constexpr int firstControlId = 100;
constexpr int comboDropDownRows = 8;

// The layouts are measured for the classic dialog font, MS Sans Serif 8 points.
HFONT CreateLayoutFont(const platform::Font& font, const Twips& twips)
{
    const std::wstring family = Widen(font.family.empty() ? "MS Sans Serif" : font.family);
    const double points = font.family.empty() ? 8.0 : font.points;
    LOGFONTW face{};
    face.lfHeight = -static_cast<LONG>(std::lround(points * twips.dpiY() / 72.0));
    face.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    face.lfCharSet = DEFAULT_CHARSET;
    face.lfQuality = DEFAULT_QUALITY;
    face.lfFaceName[family.copy(face.lfFaceName, LF_FACESIZE - 1)] = L'\0';
    return ::CreateFontIndirectW(&face);
}

// A label laid out for one line clips its text, rather than wrap it into a
// second line that would show cut in half when the font is wider.
DWORD LabelWrapStyle(const platform::ControlLayout& label, const Twips& twips)
{
    const double points = label.font.family.empty() ? 8.0 : label.font.points;
    const double lineHeight = points * twips.dpiY() / 72.0 * 1.2;
    return twips.toPixelsY(label.height) < 2 * lineHeight ? SS_LEFTNOWORDWRAP : SS_LEFT;
}

struct Created {
    HWND handle = nullptr;
    int tabIndex = -1;
};

HWND CreateChild(HWND parent, const wchar_t* windowClass, const std::wstring& text, DWORD style, int id,
                 int x, int y, int width, int height)
{
    return ::CreateWindowExW(0, windowClass, text.c_str(), WS_CHILD | style, x, y, width, height, parent,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

} // namespace

WindowControls BuildControls(HWND parent, const platform::WindowLayout& layout, const Twips& twips)
{
    WindowControls controls;
    controls.fonts.push_back(CreateLayoutFont({}, twips));
    std::vector<Created> created;
    int id = firstControlId;
    for (const platform::ControlLayout& c : layout.controls) {
        ++id;
        const DWORD visible = c.visible ? WS_VISIBLE : 0;
        const int x = twips.toPixelsX(c.left), y = twips.toPixelsY(c.top);
        const int width = twips.toPixelsX(c.width), height = twips.toPixelsY(c.height);
        const std::wstring text = Widen(c.text);
        HWND handle = nullptr;
        ChildControl* control = nullptr;
        using platform::ControlKind;
        switch (c.kind) {
        case ControlKind::Label:
            handle = CreateChild(parent, L"STATIC", text, visible | SS_NOPREFIX | LabelWrapStyle(c, twips),
                                 id, x, y, width, height);
            control = (controls.labels[c.name] = std::make_unique<Win32Label>(handle)).get();
            break;
        case ControlKind::PushButton:
            handle = CreateChild(parent, L"BUTTON", text,
                                 visible | WS_TABSTOP | (c.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), id,
                                 x, y, width, height);
            if (c.isDefault)
                controls.defaultButtonId = id;
            control = (controls.buttons[c.name] = std::make_unique<Win32PushButton>(handle)).get();
            break;
        case ControlKind::ComboBox:
            handle = CreateChild(parent, L"COMBOBOX", L"",
                                 visible | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, id, x, y,
                                 width, height * (comboDropDownRows + 1));
            for (const std::string& item : c.items)
                ::SendMessageW(handle, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
            ::SetWindowTextW(handle, text.c_str());
            control = (controls.comboBoxes[c.name] = std::make_unique<Win32ComboBox>(handle)).get();
            break;
        case ControlKind::DriveList:
            handle =
                CreateChild(parent, L"COMBOBOX", L"", visible | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
                            id, x, y, width, height * (comboDropDownRows + 1));
            control = (controls.driveLists[c.name] = std::make_unique<Win32DriveList>(handle)).get();
            break;
        case ControlKind::Line:
            handle = CreateChild(parent, L"STATIC", L"", visible | SS_ETCHEDHORZ, id, x, y,
                                 std::max(width, 1), std::max(height, 2));
            break;
        case ControlKind::ListView: {
            auto list = std::make_unique<Win32ListView>(parent, id, c, twips);
            handle = list->handle();
            control = (controls.listViews[c.name] = std::move(list)).get();
            break;
        }
        case ControlKind::MediaPlayer: // invisible: no window of its own
            control = (controls.mediaPlayers[c.name] = std::make_unique<MciPlayer>()).get();
            break;
        }
        if (control)
            controls.all.push_back(control);
        if (!handle)
            continue;
        HFONT font = controls.fonts.front();
        if (!c.font.family.empty())
            font = controls.fonts.emplace_back(CreateLayoutFont(c.font, twips));
        ::SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (control)
            controls.byHandle[handle] = control;
        created.push_back({handle, c.tabIndex});
    }

    // The dialog keyboard interface tabs in z-order: order it by tabIndex.
    std::stable_sort(created.begin(), created.end(), [](const Created& a, const Created& b) {
        return (a.tabIndex < 0 ? INT_MAX : a.tabIndex) < (b.tabIndex < 0 ? INT_MAX : b.tabIndex);
    });
    HWND previous = HWND_TOP;
    for (const Created& c : created) {
        ::SetWindowPos(c.handle, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = c.handle;
        if (!controls.firstInTabOrder && c.tabIndex >= 0 &&
            (::GetWindowLongW(c.handle, GWL_STYLE) & WS_TABSTOP))
            controls.firstInTabOrder = c.handle;
    }
    return controls;
}

void WindowControls::releaseAll()
{
    for (ChildControl* control : all)
        control->release();
}

void WindowControls::deleteFonts()
{
    for (HFONT font : fonts)
        ::DeleteObject(font);
    fonts.clear();
}

} // namespace tunelode::win32
