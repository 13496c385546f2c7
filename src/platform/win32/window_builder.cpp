#include "platform/win32/window_controls.h"

#include "platform/win32/wide_text.h"
#include "rules/window_rules.h"

#include <algorithm>
#include <cmath>

namespace tunelode::win32 {

namespace {

constexpr int kFirstControlId = 100;
constexpr int kComboDropDownRows = 8;

// A family the layout leaves open is the classic dialog font, MS Sans Serif.
HFONT CreateLayoutFont(const platform::Font& layoutFont, const Twips& twips)
{
    const platform::Font font = rules::ResolvedFont(layoutFont);
    const std::wstring family = Widen(font.family.empty() ? "MS Sans Serif" : font.family);
    LOGFONTW face{};
    face.lfHeight = -static_cast<LONG>(std::lround(font.points * twips.dpiY() / 72.0));
    face.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    face.lfCharSet = DEFAULT_CHARSET;
    face.lfQuality = DEFAULT_QUALITY;
    face.lfFaceName[family.copy(face.lfFaceName, LF_FACESIZE - 1)] = L'\0';
    return ::CreateFontIndirectW(&face);
}

bool UsesDefaultFont(const platform::Font& font)
{
    return font.family.empty() && font.points <= 0 && !font.bold;
}

// A label laid out for one line clips its text, rather than wrap it into a
// second line that would show cut in half when the font is wider.
DWORD LabelWrapStyle(const platform::ControlLayout& label, const Twips& twips)
{
    const double lineHeight = rules::ResolvedFont(label.font).points * twips.dpiY() / 72.0 * 1.2;
    return twips.toPixelsY(label.height) < 2 * lineHeight ? SS_LEFTNOWORDWRAP : SS_LEFT;
}

// Where a control goes, in pixels at the window's DPI. A combo box's height
// includes its drop-down list; a line is at least one pixel wide, two high.
RECT PlacementOf(const platform::ControlLayout& c, const Twips& twips)
{
    int width = twips.toPixelsX(c.width), height = twips.toPixelsY(c.height);
    using platform::ControlKind;
    if (c.kind == ControlKind::ComboBox || c.kind == ControlKind::DriveList)
        height *= kComboDropDownRows + 1;
    if (c.kind == ControlKind::Line)
        width = std::max(width, 1), height = std::max(height, 2);
    return {twips.toPixelsX(c.left), twips.toPixelsY(c.top), width, height}; // right, bottom: the size
}

// Gives every control its layout font at the window's DPI, then deletes the
// fonts the controls had before.
void ApplyFonts(WindowControls& controls, const platform::WindowLayout& layout, const Twips& twips,
                BOOL redraw)
{
    std::vector<HFONT> old = std::move(controls.fonts);
    controls.fonts = {CreateLayoutFont({}, twips)};
    for (const platform::ControlLayout& c : layout.controls) {
        const auto found = controls.byName.find(c.name);
        if (found == controls.byName.end())
            continue;
        HFONT font = controls.fonts.front();
        if (!UsesDefaultFont(c.font))
            font = controls.fonts.emplace_back(CreateLayoutFont(c.font, twips));
        ::SendMessageW(found->second, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
    }
    for (HFONT font : old)
        ::DeleteObject(font);
}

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
    std::vector<HWND> created; // in layout order
    int id = kFirstControlId;
    for (const platform::ControlLayout& c : layout.controls) {
        ++id;
        const DWORD visible = c.visible ? WS_VISIBLE : 0;
        const RECT place = PlacementOf(c, twips);
        const int x = place.left, y = place.top, width = place.right, height = place.bottom;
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
                                 visible | (c.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), id, x, y, width,
                                 height);
            if (c.isDefault)
                controls.defaultButtonId = id;
            control = (controls.buttons[c.name] = std::make_unique<Win32PushButton>(handle)).get();
            break;
        case ControlKind::ComboBox:
            handle =
                CreateChild(parent, L"COMBOBOX", L"", visible | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL,
                            id, x, y, width, height);
            for (const std::string& item : c.items)
                ::SendMessageW(handle, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
            ::SetWindowTextW(handle, text.c_str());
            control = (controls.comboBoxes[c.name] = std::make_unique<Win32ComboBox>(handle)).get();
            break;
        case ControlKind::DriveList:
            handle = CreateChild(parent, L"COMBOBOX", L"", visible | WS_VSCROLL | CBS_DROPDOWNLIST, id, x, y,
                                 width, height);
            control = (controls.driveLists[c.name] = std::make_unique<Win32DriveList>(handle)).get();
            break;
        case ControlKind::Line:
            handle = CreateChild(parent, L"STATIC", L"", visible | SS_ETCHEDHORZ, id, x, y, width, height);
            // Wine's etched static grows by its edge when created; the line spans what the layout says.
            ::SetWindowPos(handle, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        case ControlKind::ListView: {
            auto list = std::make_unique<Win32ListView>(parent, id, c, twips);
            handle = list->handle();
            control = (controls.listViews[c.name] = std::move(list)).get();
            break;
        }
        case ControlKind::MediaPlayer: // invisible: no window of its own
            control = (controls.mediaPlayers[c.name] = std::make_unique<MciPlayer>(parent)).get();
            break;
        }
        if (control)
            controls.all.push_back(control);
        if (!handle)
            continue;
        if (control)
            controls.byHandle[handle] = control;
        controls.byName[c.name] = handle;
        created.push_back(handle);
    }

    ApplyFonts(controls, layout, twips, FALSE);

    // The dialog keyboard interface tabs in z-order: the tab order first, then the rest.
    std::vector<HWND> zOrder;
    for (const platform::ControlLayout* c : rules::TabOrder(layout)) {
        const HWND handle = controls.byName.at(c->name);
        ::SetWindowLongW(handle, GWL_STYLE, ::GetWindowLongW(handle, GWL_STYLE) | WS_TABSTOP);
        zOrder.push_back(handle);
    }
    if (!zOrder.empty())
        controls.firstInTabOrder = zOrder.front();
    for (HWND handle : created) {
        if (std::find(zOrder.begin(), zOrder.end(), handle) == zOrder.end()) {
            ::SetWindowLongW(handle, GWL_STYLE, ::GetWindowLongW(handle, GWL_STYLE) & ~WS_TABSTOP);
            zOrder.push_back(handle);
        }
    }
    HWND previous = HWND_TOP;
    for (HWND handle : zOrder) {
        ::SetWindowPos(handle, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = handle;
    }
    return controls;
}

void PlaceControls(WindowControls& controls, const platform::WindowLayout& layout, const Twips& twips)
{
    for (const platform::ControlLayout& c : layout.controls) {
        const auto found = controls.byName.find(c.name);
        if (found == controls.byName.end())
            continue;
        const RECT place = PlacementOf(c, twips);
        ::SetWindowPos(found->second, nullptr, place.left, place.top, place.right, place.bottom,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        if (c.kind == platform::ControlKind::Label) {
            const LONG style = ::GetWindowLongW(found->second, GWL_STYLE) & ~SS_TYPEMASK;
            ::SetWindowLongW(found->second, GWL_STYLE, style | static_cast<LONG>(LabelWrapStyle(c, twips)));
        }
    }
    ApplyFonts(controls, layout, twips, TRUE);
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
