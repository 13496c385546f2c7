#pragma once

#include "platform/layout.h"
#include "platform/list_view.h"
#include "platform/win32/child_control.h"
#include "platform/win32/twips.h"
#include "rules/row_batches.h"

#include <commctrl.h>

namespace tunelode::win32 {

// A comctl32 list view in report view over the application's rows: a virtual
// list (LVS_OWNERDATA), so the control holds no row of its own and reads each
// cell when it paints it. Rows appended during a scan are shown in batches
// from a timer; sorting is the model's, the control only shows the order.
class Win32ListView : public platform::ListView, public platform::ListViewObserver, public ChildControl {
public:
    Win32ListView(HWND parent, int id, const platform::ControlLayout& layout, const Twips& twips);
    ~Win32ListView() override;
    Win32ListView(const Win32ListView&) = delete;
    Win32ListView& operator=(const Win32ListView&) = delete;

    HWND handle() const { return handle_; }
    // The window moved to a screen of another DPI: columns keep their width in inches.
    void rescaleColumns(int oldDpi, int newDpi);

    // platform::ListView
    void setModel(platform::ListViewModel& model) override;
    void setSize(int widthTwips, int heightTwips) override;
    void onColumnClick(std::function<void(int)> handler) override { columnClick_ = std::move(handler); }
    void onMouseDown(MouseDownHandler handler) override { mouseDown_ = std::move(handler); }
    void onKeyDown(std::function<void(int)> handler) override { keyDown_ = std::move(handler); }

    // platform::ListViewObserver
    void rowsAppended() override;
    void rowRemoved(std::size_t position) override;
    void reset() override;
    void selectionChanged() override;
    void sortIndicatorChanged() override;

    // ChildControl
    bool notify(const NMHDR& header, LRESULT& result) override;
    void release() override;

private:
    static LRESULT CALLBACK subclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR self);
    void addColumns(const std::vector<platform::Column>& columns);
    void showAllRows();
    void showSelection();
    void fillCell(NMLVDISPINFOW& info) const;
    void pressed(int button, POINT point);

    static constexpr UINT_PTR kFlushTimerId = 1;

    HWND handle_ = nullptr;
    const Twips& twips_;
    platform::ListViewModel* model_ = nullptr;
    rules::RowBatches batches_;     // the rows the control has been told about
    bool showingSelection_ = false; // selection set by us, not by the user
    std::function<void(int)> columnClick_;
    MouseDownHandler mouseDown_;
    std::function<void(int)> keyDown_;
};

} // namespace tunelode::win32
