/*
 * Drives a virtual report-style list view: the control is told only a row count and asks for each
 * cell through LVN_GETDISPINFOW, which fillCell answers from the model. The model reports changes
 * through the observer methods. Appended rows wait in batches_ until the timer or showAllRows
 * reveals them, while removals and resets set the count at once. showSelection mirrors the model's
 * selected row into the control, and showingSelection_ keeps the change notices this causes from
 * going back to the model. release detaches from the model and the window before the control goes.
 */
#include "platform/win32/win32_list_view.h"

#include "platform/win32/wide_text.h"
#include "text/cell_text.h"

#include <algorithm>

namespace tunelode::win32 {

namespace {

// The same id is given to SetWindowSubclass and RemoveWindowSubclass, so release removes exactly
// this subclass.
constexpr UINT_PTR kSubclassId = 1;

} // namespace

Win32ListView::Win32ListView(HWND parent, int id, const platform::ControlLayout& layout, const Twips& twips)
    : twips_(twips)
{
    // LVS_SINGLESEL allows at most one selected row, which lets the first LVNI_SELECTED item stand
    // for the whole selection.
    constexpr DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_OWNERDATA |
                            LVS_SINGLESEL | LVS_SHOWSELALWAYS;
    // The layout is in twips and twips_ turns it into pixels; the child id travels in the menu
    // parameter, as it does for every child window.
    handle_ = ::CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"", style, twips.toPixelsX(layout.left),
                                twips.toPixelsY(layout.top), twips.toPixelsX(layout.width),
                                twips.toPixelsY(layout.height), parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    ListView_SetExtendedListViewStyle(handle_, LVS_EX_FULLROWSELECT);
    addColumns(layout.columns);
    ::SetWindowSubclass(handle_, subclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

Win32ListView::~Win32ListView() { release(); }

void Win32ListView::addColumns(const std::vector<platform::Column>& columns)
{
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::wstring header = Widen(columns[i].header);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.pszText = header.data();
        column.cx = twips_.toPixelsX(columns[i].width);
        // Column i shows subitem i, and fillCell passes that subitem index to the model's cell.
        column.iSubItem = static_cast<int>(i);
        ListView_InsertColumn(handle_, static_cast<int>(i), &column);
    }
}

void Win32ListView::rescaleColumns(int oldDpi, int newDpi)
{
    // A zero or negative old DPI gives no ratio, so the widths are left as they are.
    if (!handle_ || oldDpi <= 0)
        return;
    const HWND header = ListView_GetHeader(handle_);
    const int columns = header ? Header_GetItemCount(header) : 0;
    // Each width is scaled by newDpi/oldDpi with MulDiv's rounding: 150 px at 96 DPI becomes
    // 150*144/96 = 225 px at 144 DPI.
    for (int i = 0; i < columns; ++i)
        ListView_SetColumnWidth(handle_, i, ::MulDiv(ListView_GetColumnWidth(handle_, i), newDpi, oldDpi));
}

void Win32ListView::release()
{
    // The model is detached first, so it no longer reports to an object that is going away.
    if (model_)
        model_->setObserver(nullptr);
    model_ = nullptr;
    // The flush timer and the subclass both belong to the window, so they are removed while its
    // handle is still known.
    if (handle_) {
        ::KillTimer(handle_, kFlushTimerId);
        ::RemoveWindowSubclass(handle_, subclassProc, kSubclassId);
    }
    handle_ = nullptr;
}

void Win32ListView::setModel(platform::ListViewModel& model)
{
    if (!handle_)
        return;
    // The previous model is detached, so only one model reports to this view.
    if (model_)
        model_->setObserver(nullptr);
    model_ = &model;
    model_->setObserver(this);
    // The count, the selection and the header arrows are all brought in line with the new model.
    reset();
    sortIndicatorChanged();
}

void Win32ListView::setSize(int widthTwips, int heightTwips)
{
    if (handle_)
        ::SetWindowPos(handle_, nullptr, 0, 0, twips_.toPixelsX(widthTwips), twips_.toPixelsY(heightTwips),
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32ListView::rowsAppended()
{
    // Called once per row during a scan: nothing here may cost more than a check.
    if (batches_.appended() && handle_)
        ::SetTimer(handle_, kFlushTimerId, rules::RowBatches::kIntervalMs, nullptr);
}

void Win32ListView::showAllRows()
{
    if (handle_ && batches_.pending())
        ::KillTimer(handle_, kFlushTimerId);
    // The batch covers the model's rows that have not yet been shown; when there is none, the
    // control's count stays as it is.
    const auto batch = batches_.batch(model_ ? model_->rowCount() : 0);
    if (!handle_ || !batch)
        return;
    batches_.shownUpTo(batch->end);
    // NOSCROLL keeps the view where the user left it, and NOINVALIDATEALL repaints only what the
    // larger count changes.
    ListView_SetItemCountEx(handle_, static_cast<int>(batch->end), LVSICF_NOSCROLL | LVSICF_NOINVALIDATEALL);
}

void Win32ListView::rowRemoved(std::size_t position)
{
    if (!handle_)
        return;
    // batches_ drops the position first, so the count the control is told matches the rows that
    // remain.
    batches_.removed(position);
    ListView_SetItemCountEx(handle_, static_cast<int>(batches_.shown()), LVSICF_NOSCROLL);
    showAllRows();
    ::InvalidateRect(handle_, nullptr, TRUE);
    showSelection();
}

void Win32ListView::reset()
{
    if (!handle_)
        return;
    if (batches_.pending())
        ::KillTimer(handle_, kFlushTimerId);
    // Counting starts over from the model's current row count, with any timer already stopped.
    batches_.reset(model_ ? model_->rowCount() : 0);
    ListView_SetItemCountEx(handle_, static_cast<int>(batches_.shown()), LVSICF_NOSCROLL);
    ::InvalidateRect(handle_, nullptr, TRUE);
    showSelection();
}

void Win32ListView::selectionChanged()
{
    // Held rows are shown first, because showSelection leaves a row beyond the shown count
    // unselected.
    showAllRows();
    showSelection();
}

void Win32ListView::showSelection()
{
    if (!handle_ || !model_)
        return;
    const int shown = ListView_GetNextItem(handle_, -1, LVNI_SELECTED);
    const std::optional<std::size_t> wanted = model_->selectedPosition();
    // Nothing is done when the control already agrees: the same row is selected, or no row on both
    // sides.
    if (shown >= 0 ? wanted == static_cast<std::size_t>(shown) : !wanted)
        return;
    // The LVN_ITEMCHANGED notices raised by the calls below are ignored while this is set.
    showingSelection_ = true;
    // Item -1 clears the selected and focused state from every row.
    ListView_SetItemState(handle_, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (wanted && *wanted < batches_.shown()) {
        const int item = static_cast<int>(*wanted);
        ListView_SetItemState(handle_, item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_EnsureVisible(handle_, item, FALSE);
    }
    showingSelection_ = false;
}

void Win32ListView::sortIndicatorChanged()
{
    HWND header = handle_ ? ListView_GetHeader(handle_) : nullptr;
    if (!header || !model_)
        return;
    const std::optional<platform::SortIndicator> sort = model_->sortIndicator();
    // Every header item loses both arrows, and only the item whose zero-based index equals the
    // model's sort column gets one back.
    for (int i = 0, count = Header_GetItemCount(header); i < count; ++i) {
        HDITEMW item{};
        item.mask = HDI_FORMAT;
        Header_GetItem(header, i, &item);
        item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
        if (sort && sort->column == i)
            item.fmt |= sort->descending ? HDF_SORTDOWN : HDF_SORTUP;
        Header_SetItem(header, i, &item);
    }
}

void Win32ListView::fillCell(NMLVDISPINFOW& info) const
{
    LVITEMW& item = info.item;
    // With no text asked for or no buffer to fill, the buffer is left untouched; otherwise it is
    // emptied first, so each later return leaves an empty cell.
    if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0)
        return;
    item.pszText[0] = L'\0';
    if (!model_ || item.iItem < 0 || static_cast<std::size_t>(item.iItem) >= model_->rowCount())
        return; // a row going away, not yet gone from the control
    const std::wstring text =
        Widen(text::CellText(model_->cell(static_cast<std::size_t>(item.iItem), item.iSubItem)));
    // One place is kept for the terminator: a cchTextMax of 260 allows at most 259 characters.
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(item.cchTextMax - 1));
    text.copy(item.pszText, length);
    item.pszText[length] = L'\0';
}

} // namespace tunelode::win32
