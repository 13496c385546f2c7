// Reading and operating the program's list view as a user would.
#include "tests/win32/window_probe.h"

#include <commctrl.h>

namespace tunelode::win32::test {

int RowCount(HWND list) { return static_cast<int>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); }

// Text longer than 511 characters comes back cut to fit the 512-character buffer.
std::wstring Cell(HWND list, int row, int column)
{
    wchar_t text[512] = {};
    LVITEMW item{};
    // The row goes in wParam, and iSubItem picks the column, 0 being the item's own label.
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = 512;
    ::SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

std::vector<std::wstring> Column(HWND list, int column)
{
    std::vector<std::wstring> texts;
    for (int row = 0, count = RowCount(list); row < count; ++row)
        texts.push_back(Cell(list, row, column));
    return texts;
}

int SelectedRow(HWND list)
{
    // Starting after -1 searches from the first row; -1 comes back when no row is selected.
    return static_cast<int>(::SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void ClickHeader(HWND list, int column)
{
    // The clicks go to the header control itself, at the centre of the column's rectangle, which
    // HDM_GETITEMRECT gives in the header's client coordinates.
    HWND header = reinterpret_cast<HWND>(::SendMessageW(list, LVM_GETHEADER, 0, 0));
    RECT r{};
    ::SendMessageW(header, HDM_GETITEMRECT, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&r));
    // MAKELPARAM puts x in the low word and y in the high word, as mouse messages expect.
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    ::SendMessageW(header, WM_MOUSEMOVE, 0, at);
    ::SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageW(header, WM_LBUTTONUP, 0, at);
}

void RightPressOnRow(HWND list, int row)
{
    RECT r{};
    // LVM_GETITEMRECT takes the wanted part in `left` on input; LVIR_LABEL asks for the label's
    // rectangle.
    r.left = LVIR_LABEL;
    ::SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
    // Four pixels into the label, halfway down, lands on the row's text; the cursor is also moved
    // there, so code that reads the cursor position sees the same point.
    POINT at{r.left + 4, (r.top + r.bottom) / 2};
    POINT onScreen = at;
    ::ClientToScreen(list, &onScreen);
    ::SetCursorPos(onScreen.x, onScreen.y);
    ::SendMessageW(list, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
    ::SendMessageW(list, WM_RBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}

} // namespace tunelode::win32::test
