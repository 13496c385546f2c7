/*
 * Finds windows of this thread or of any process by class, title or text, reads what controls show
 * through window messages, and works them by posting clicks and keys or by sending keyboard input.
 * The searches enumerate windows with callbacks that stop at the first match, and return null when
 * nothing matches. The Pilot steps are closures that return false while their window is not shown,
 * and true once they have acted on it.
 */
#include "tests/win32/window_probe.h"

#include <commctrl.h>

namespace tunelode::win32::test {

namespace {

// An empty title matches any title; found stays null when no window matches.
struct Search {
    const wchar_t* windowClass;
    std::wstring title;
    HWND found = nullptr;
};

BOOL CALLBACK MatchShown(HWND window, LPARAM data)
{
    auto& search = *reinterpret_cast<Search*>(data);
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    if (::IsWindowVisible(window) && std::wstring_view(name) == search.windowClass &&
        (search.title.empty() || TextOf(window) == search.title)) {
        search.found = window;
        // Returning FALSE stops EnumThreadWindows at the first match.
        return FALSE;
    }
    return TRUE;
}

// Holds the matcher by reference; the matcher lives in FindChild for the whole enumeration.
template <typename Match> struct ChildSearch {
    Match& match;
    HWND found = nullptr;
};

template <typename Match> BOOL CALLBACK MatchChild(HWND child, LPARAM data)
{
    auto& search = *reinterpret_cast<ChildSearch<Match>*>(data);
    if (!search.match(child))
        return TRUE;
    search.found = child;
    return FALSE;
}

template <typename Match> HWND FindChild(HWND parent, Match match)
{
    ChildSearch<Match> search{match};
    ::EnumChildWindows(parent, MatchChild<Match>, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return name;
}

// Each lParam carries a repeat count of one; the release also sets the previous-state and
// transition bits that a key-up message has.
void PostKey(HWND window, WPARAM key)
{
    ::PostMessageW(window, WM_KEYDOWN, key, 1);
    ::PostMessageW(window, WM_KEYUP, key, 0xC0000001);
}

} // namespace

HWND FindShown(const wchar_t* windowClass, const std::wstring& title)
{
    // Only top-level windows of the calling thread are searched, which covers the message boxes
    // and menus that the test's own thread shows.
    Search search{windowClass, title};
    ::EnumThreadWindows(::GetCurrentThreadId(), MatchShown, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForProgramWindow(const std::wstring& title, bool prefixOnly)
{
    // 200 tries 50 ms apart, about ten seconds in all.
    for (int i = 0; i < 200; ++i) {
        // FindWindowExW with no parent walks the top-level windows of every process, each call
        // going on from the last window found.
        for (HWND w = ::FindWindowExW(nullptr, nullptr, L"TunelodeWindow", nullptr); w;
             w = ::FindWindowExW(nullptr, w, L"TunelodeWindow", nullptr)) {
            const std::wstring text = TextOf(w);
            // rfind at position 0 only matches at the start, so it tests whether the text begins
            // with the title.
            if (::IsWindowVisible(w) && (prefixOnly ? text.rfind(title, 0) == 0 : text == title))
                return w;
        }
        ::Sleep(50);
    }
    return nullptr;
}

std::wstring WinePath(const std::string& unixPath)
{
    // For example, /home/a/x.mp3 becomes Z:\home\a\x.mp3.
    std::wstring path = L"Z:" + std::wstring(unixPath.begin(), unixPath.end());
    for (wchar_t& c : path)
        if (c == L'/')
            c = L'\\';
    return path;
}

HWND ChildWithText(HWND parent, const std::wstring& text)
{
    return FindChild(parent, [&](HWND child) { return ::IsWindowVisible(child) && TextOf(child) == text; });
}

HWND ComboBoxChild(HWND parent, DWORD style)
{
    return FindChild(parent, [&](HWND child) {
        // The low two style bits hold the kind of combo box, so masking with 3 compares the kind
        // exactly: a CBS_DROPDOWNLIST (3) box does not match CBS_DROPDOWN (2).
        return ClassOf(child) == L"ComboBox" &&
               (::GetWindowLongW(child, GWL_STYLE) & 3) == static_cast<LONG>(style);
    });
}

HWND ListViewChild(HWND parent)
{
    return FindChild(parent, [](HWND child) { return ClassOf(child) == WC_LISTVIEWW; });
}

std::wstring TextOf(HWND window)
{
    // WM_GETTEXT rather than GetWindowText, which does not ask the controls of another process.
    const auto length = static_cast<std::size_t>(::SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
    // One extra place for the terminator that WM_GETTEXT writes; the string is then cut to the
    // count it returns.
    std::wstring text(length + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

void PostClick(HWND button)
{
    ::PostMessageW(::GetParent(button), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(button), BN_CLICKED),
                   reinterpret_cast<LPARAM>(button));
}

void TypeKey(WORD virtualKey)
{
    INPUT keys[2] = {};
    // The press and the release go in one SendInput call, so no other input comes between them.
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = virtualKey;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, keys, sizeof(INPUT));
}

void PostKeyToFocus(WORD virtualKey) { PostKey(::GetFocus(), virtualKey); }

Pilot::Step AnswerMessageBox(int button, MessageBoxSeen& seen)
{
    // seen is held by reference and must outlive the step; the step returns false while no message
    // box is shown.
    return [button, &seen] {
        // #32770 is the dialog class that message boxes use; the empty title accepts any box.
        HWND box = FindShown(L"#32770", L"");
        if (!box)
            return false;
        seen.title = TextOf(box);
        seen.text = TextOf(::GetDlgItem(box, 0xFFFF)); // the prompt's static control
        // Buttons are looked at in the order OK, Cancel, Yes, No; the default is the one styled
        // BS_DEFPUSHBUTTON.
        for (int id : {IDOK, IDCANCEL, IDYES, IDNO}) {
            HWND b = ::GetDlgItem(box, id);
            if (!b || !::IsWindowVisible(b))
                continue;
            seen.buttons.push_back(id);
            if ((::GetWindowLongW(b, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                seen.defaultButton = id;
        }
        const auto icon = reinterpret_cast<HICON>(::SendDlgItemMessageW(box, 0x440, STM_GETICON, 0, 0));
        // The icon is compared with the shared system icons; with no icon both flags stay false.
        seen.warningIcon = icon && icon == ::LoadIconW(nullptr, IDI_WARNING);
        seen.errorIcon = icon && icon == ::LoadIconW(nullptr, IDI_ERROR);
        // The answer is posted, not sent, so the step returns before the box handles it.
        PostClick(::GetDlgItem(box, button));
        return true;
    };
}

Pilot::Step ChooseMenuItem(const std::wstring& caption, std::vector<std::wstring>* items)
{
    return [caption, items] {
        // #32768 is the class of a shown popup menu.
        HWND menuWindow = FindShown(L"#32768", L"");
        if (!menuWindow)
            return false;
        auto menu = reinterpret_cast<HMENU>(::SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
        // downs counts the items that are not separators; wanted is the 1-based place among them
        // of the first item with the caption.
        int downs = 0, wanted = 0;
        for (int i = 0, count = ::GetMenuItemCount(menu); i < count; ++i) {
            wchar_t text[128] = {};
            ::GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
            const bool separator = ::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR;
            if (items)
                items->push_back(separator ? L"-" : text);
            if (separator)
                continue;
            ++downs;
            if (text == caption && !wanted)
                wanted = downs;
        }
        // When no item has the caption, Escape closes the menu without choosing.
        if (wanted == 0) {
            PostKey(menuWindow, VK_ESCAPE);
            return true;
        }
        // One Down per place, then Enter: items Play, -, Delete with the caption Delete give
        // wanted 2, so two Downs.
        for (int i = 0; i < wanted; ++i)
            PostKey(menuWindow, VK_DOWN);
        PostKey(menuWindow, VK_RETURN);
        return true;
    };
}

Pilot::Step ScanFromDialog(const std::wstring& drive, const std::wstring& pattern)
{
    return WhenShown(L"Scan harddrive for MP3 files", [drive, pattern](HWND dialog) {
        // CB_SELECTSTRING from index -1 searches the whole list for the first entry beginning with
        // drive.
        HWND drives = ComboBoxChild(dialog, CBS_DROPDOWNLIST);
        ::SendMessageW(drives, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                       reinterpret_cast<LPARAM>(drive.c_str()));
        ::SetWindowTextW(ComboBoxChild(dialog, CBS_DROPDOWN), pattern.c_str());
        PostClick(ChildWithText(dialog, L"Scan!"));
    });
}

Pilot::Step WhenShown(const std::wstring& title, std::function<void(HWND)> act)
{
    return [title, act] {
        // Only windows of the program's class on this thread, with exactly this title.
        HWND window = FindShown(L"TunelodeWindow", title);
        if (!window)
            return false;
        // act runs once, on the first call that finds the window.
        act(window);
        return true;
    };
}

} // namespace tunelode::win32::test
