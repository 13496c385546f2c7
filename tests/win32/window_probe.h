#pragma once

#include "tests/win32/gui_pilot.h"

#include <string>
#include <vector>

namespace tunelode::win32::test {

// Reading and operating the program's windows as a user would, through
// their handles: what they show, and clicks and keys posted to them.

// A visible top-level window of this thread by class and title; null if none.
HWND FindShown(const wchar_t* windowClass, const std::wstring& title);
// A visible window of the program's class in any process, titled `title`
// (or beginning with it); waits up to ten seconds. Null if none.
HWND WaitForProgramWindow(const std::wstring& title, bool prefixOnly = false);
// A Unix path as Wine's Z: drive shows it.
std::wstring WinePath(const std::string& unixPath);
// A visible child window showing `text` (buttons, labels); null if none.
HWND ChildWithText(HWND parent, const std::wstring& text);
// The first combo box child whose style holds `style` (CBS_DROPDOWN, CBS_DROPDOWNLIST).
HWND ComboBoxChild(HWND parent, DWORD style);
// The list view child; null if none.
HWND ListViewChild(HWND parent);
std::wstring TextOf(HWND window);
// Posts a button click to the button's window, as the button reports it.
void PostClick(HWND button);
// Presses and releases a key on the keyboard (SendInput): it goes to the
// control that has the focus, through the program's own message loop.
void TypeKey(WORD virtualKey);
// Posts a key's press and release to the control that has the focus, for a
// modeless window, which need not be the one the keyboard input goes to.
void PostKeyToFocus(WORD virtualKey);

struct MessageBoxSeen {
    std::wstring title;
    std::wstring text;
    std::vector<int> buttons; // IDYES, IDNO, IDOK, ... in that order of looking
    int defaultButton = 0;
    bool warningIcon = false;
    bool errorIcon = false;
};

// Waits for a message box, notes what it shows and answers it with `button`.
Pilot::Step AnswerMessageBox(int button, MessageBoxSeen& seen);
// Waits for the context menu, notes its items ("-" for a separator) and
// chooses the item with that caption, or closes the menu for an empty caption.
Pilot::Step ChooseMenuItem(const std::wstring& caption, std::vector<std::wstring>* items = nullptr);
// Waits for the scan dialog, picks the drive entry beginning with `drive`,
// types the pattern and clicks "Scan!".
Pilot::Step ScanFromDialog(const std::wstring& drive, const std::wstring& pattern);
// Waits for a window of ours with that title and runs `act` on it once.
Pilot::Step WhenShown(const std::wstring& title, std::function<void(HWND)> act);

// The list's rows as shown: column texts read through the control.
int RowCount(HWND list);
std::wstring Cell(HWND list, int row, int column);
std::vector<std::wstring> Column(HWND list, int column);
int SelectedRow(HWND list);
// A click on a column header (0-based), as the mouse makes it.
void ClickHeader(HWND list, int column);
// A right press on a row, with the pointer moved there first (the context
// menu opens at the pointer). Returns when the program has handled it.
void RightPressOnRow(HWND list, int row);

} // namespace tunelode::win32::test
