/*
 * Creates a window's child controls from its layout and keeps them in step with the window's DPI.
 * BuildControls creates each control with a fresh id, records its adapter and handle in the
 * WindowControls maps, then applies the fonts and the tab order; PlaceControls later moves the
 * same controls and replaces their fonts at a new DPI. controls.fonts holds the default font
 * first, then one font per control with its own font; a font is deleted only after no control uses
 * it any more.
 */
#include "platform/win32/window_controls.h"

#include "platform/win32/wide_text.h"
#include "rules/label_rules.h"
#include "rules/window_rules.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace tunelode::win32 {

namespace {

constexpr int kFirstControlId = 100;
// The list drops below the edit field, so the combo box height is this many rows plus one.
constexpr int kComboDropDownRows = 8;

int CALLBACK NoteFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    // Returning 0 stops the enumeration at the first family found.
    return 0; // one is enough
}

bool FontInstalled(std::string_view family)
{
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    const std::wstring name = Widen(family);
    // At most LF_FACESIZE - 1 characters are copied, then terminated; a longer name is cut short.
    query.lfFaceName[name.copy(query.lfFaceName, LF_FACESIZE - 1)] = L'\0';
    bool found = false;
    const HDC screen = ::GetDC(nullptr);
    ::EnumFontFamiliesExW(screen, &query, NoteFamily, reinterpret_cast<LPARAM>(&found), 0);
    ::ReleaseDC(nullptr, screen);
    return found;
}

HFONT CreateLayoutFont(const platform::Font& layoutFont, const Twips& twips)
{
    // Chosen once per process, from the fonts installed at the first call.
    static const std::string dialogFamily = rules::DialogFontFamily(FontInstalled);
    const platform::Font font = rules::ResolvedFont(layoutFont);
    // A layout font with no family takes the dialog family.
    const std::wstring family = Widen(font.family.empty() ? dialogFamily : font.family);
    LOGFONTW face{};
    // A negative height asks for the character height in pixels. Example: 9 points at 96 DPI gives
    // 9 * 96 / 72 = 12, so -12; at 120 DPI, -15.
    face.lfHeight = -static_cast<LONG>(std::lround(font.points * twips.dpiY() / 72.0));
    face.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    face.lfCharSet = DEFAULT_CHARSET;
    face.lfQuality = DEFAULT_QUALITY;
    face.lfFaceName[family.copy(face.lfFaceName, LF_FACESIZE - 1)] = L'\0';
    return ::CreateFontIndirectW(&face);
}

bool UsesDefaultFont(const platform::Font& font)
{
    // A control with no family, no size and no bold takes the shared default font instead of a
    // font of its own.
    return font.family.empty() && font.points <= 0 && !font.bold;
}

DWORD LabelWrapStyle(const platform::ControlLayout& label)
{
    return rules::FlowOf(label) == rules::LabelFlow::Wrapped ? SS_LEFT : SS_LEFTNOWORDWRAP;
}

// Where a control goes, in pixels at the window's DPI. A one-line label
// spans its reach, and clips its text there; a combo box's height includes
// its drop-down list; a line is at least one pixel wide, two high.
RECT PlacementOf(const platform::ControlLayout& c, const platform::WindowLayout& layout, const Twips& twips)
{
    using platform::ControlKind;
    const bool oneLineLabel = c.kind == ControlKind::Label && rules::FlowOf(c) == rules::LabelFlow::OneLine;
    // A one-line label takes the width its reach allows rather than its layout width.
    int width = twips.toPixelsX(oneLineLabel ? rules::LabelReach(layout, c) : c.width);
    int height = twips.toPixelsY(c.height);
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
    // The old fonts are moved aside first and deleted only after every control has been given a
    // new one.
    std::vector<HFONT> old = std::move(controls.fonts);
    // An empty Font yields the default font, shared by every control that uses it.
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
                 const RECT& place)
{
    // PlacementOf keeps the width and height in right and bottom, so they pass straight through as
    // a size.
    return ::CreateWindowExW(0, windowClass, text.c_str(), WS_CHILD | style, place.left, place.top,
                             place.right, place.bottom, parent,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

// A control's window (none for the media player) and its adapter (none for a line).
struct Created {
    HWND handle = nullptr;
    ChildControl* control = nullptr;
};

Created CreateControl(HWND parent, const platform::WindowLayout& layout, const platform::ControlLayout& c,
                      int id, const Twips& twips, WindowControls& controls)
{
    const DWORD visible = c.visible ? WS_VISIBLE : 0;
    const RECT place = PlacementOf(c, layout, twips);
    const std::wstring text = Widen(c.text);
    HWND handle = nullptr;
    using platform::ControlKind;
    switch (c.kind) {
    case ControlKind::Label:
        handle = CreateChild(parent, L"STATIC", text, visible | SS_NOPREFIX | LabelWrapStyle(c), id, place);
        // The map entry owns the adapter; the returned raw pointer stays valid while the map holds
        // it.
        return {handle, (controls.labels[c.name] = std::make_unique<Win32Label>(handle)).get()};
    case ControlKind::PushButton:
        handle = CreateChild(parent, L"BUTTON", text,
                             visible | (c.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), id, place);
        // If several buttons are marked default, the last one in the layout sets defaultButtonId.
        if (c.isDefault)
            controls.defaultButtonId = id;
        return {handle, (controls.buttons[c.name] = std::make_unique<Win32PushButton>(handle)).get()};
    case ControlKind::ComboBox:
        handle = CreateChild(parent, L"COMBOBOX", L"", visible | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL,
                             id, place);
        for (const std::string& item : c.items)
            ::SendMessageW(handle, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
        ::SetWindowTextW(handle, text.c_str());
        return {handle, (controls.comboBoxes[c.name] = std::make_unique<Win32ComboBox>(handle)).get()};
    case ControlKind::DriveList:
        // A drop-down list has no edit field and gets no items here.
        handle = CreateChild(parent, L"COMBOBOX", L"", visible | WS_VSCROLL | CBS_DROPDOWNLIST, id, place);
        return {handle, (controls.driveLists[c.name] = std::make_unique<Win32DriveList>(handle)).get()};
    case ControlKind::Line:
        handle = CreateChild(parent, L"STATIC", L"", visible | SS_ETCHEDHORZ, id, place);
        // Wine's etched static grows by its edge when created; the line spans what the layout says.
        ::SetWindowPos(handle, nullptr, place.left, place.top, place.right, place.bottom,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        return {handle, nullptr};
    case ControlKind::ListView: {
        // The list view creates its own window under the parent.
        auto list = std::make_unique<Win32ListView>(parent, id, c, twips);
        handle = list->handle();
        return {handle, (controls.listViews[c.name] = std::move(list)).get()};
    }
    case ControlKind::MediaPlayer: // invisible: no window of its own
        return {nullptr, (controls.mediaPlayers[c.name] = std::make_unique<MciPlayer>(parent)).get()};
    }
    // A kind not handled above gives neither window nor adapter, and BuildControls skips it.
    return {};
}

// The dialog keyboard interface tabs in z-order: the tab order first, then
// the rest, which take no Tab stop.
void ArrangeTabOrder(WindowControls& controls, const platform::WindowLayout& layout,
                     const std::vector<HWND>& created)
{
    std::vector<HWND> zOrder;
    // at() throws if the tab order names a control without a window, so that order may hold only
    // windowed controls.
    for (const platform::ControlLayout* c : rules::TabOrder(layout)) {
        const HWND handle = controls.byName.at(c->name);
        ::SetWindowLongW(handle, GWL_STYLE, ::GetWindowLongW(handle, GWL_STYLE) | WS_TABSTOP);
        zOrder.push_back(handle);
    }
    if (!zOrder.empty())
        controls.firstInTabOrder = zOrder.front();
    for (HWND handle : created) {
        // Controls outside the tab order lose WS_TABSTOP and go after the tab order in z-order.
        if (std::find(zOrder.begin(), zOrder.end(), handle) == zOrder.end()) {
            ::SetWindowLongW(handle, GWL_STYLE, ::GetWindowLongW(handle, GWL_STYLE) & ~WS_TABSTOP);
            zOrder.push_back(handle);
        }
    }
    // Each control is inserted after the previous one, starting at the top, so the z-order equals
    // the order of zOrder.
    HWND previous = HWND_TOP;
    for (HWND handle : zOrder) {
        ::SetWindowPos(handle, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = handle;
    }
}

} // namespace

WindowControls BuildControls(HWND parent, const platform::WindowLayout& layout, const Twips& twips)
{
    WindowControls controls;
    std::vector<HWND> created; // in layout order
    int id = kFirstControlId;
    for (const platform::ControlLayout& c : layout.controls) {
        // id is incremented before use, so the first control gets 101.
        const Created made = CreateControl(parent, layout, c, ++id, twips, controls);
        // A media player has an adapter but no window: it goes in all, to be released, but into no
        // handle map.
        if (made.control)
            controls.all.push_back(made.control);
        if (!made.handle)
            continue;
        if (made.control)
            controls.byHandle[made.handle] = made.control;
        // Lines enter byName without an adapter, so placement, fonts and tab order still reach
        // them.
        controls.byName[c.name] = made.handle;
        created.push_back(made.handle);
    }
    // No redraw while building; PlaceControls passes TRUE, so moved controls repaint with their
    // new fonts.
    ApplyFonts(controls, layout, twips, FALSE);
    ArrangeTabOrder(controls, layout, created);
    return controls;
}

void PlaceControls(WindowControls& controls, const platform::WindowLayout& layout, const Twips& twips)
{
    for (const platform::ControlLayout& c : layout.controls) {
        const auto found = controls.byName.find(c.name);
        if (found == controls.byName.end())
            continue;
        const RECT place = PlacementOf(c, layout, twips);
        ::SetWindowPos(found->second, nullptr, place.left, place.top, place.right, place.bottom,
                       SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ApplyFonts(controls, layout, twips, TRUE);
}

void WindowControls::releaseAll()
{
    // Only the adapters are released; their windows remain until the parent is destroyed.
    for (ChildControl* control : all)
        control->release();
}

void WindowControls::deleteFonts()
{
    for (HFONT font : fonts)
        ::DeleteObject(font);
    // Clearing the list keeps a second call from deleting the same fonts again.
    fonts.clear();
}

} // namespace tunelode::win32
