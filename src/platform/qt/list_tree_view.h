#pragma once

#include "platform/layout.h"
#include "platform/qt/list_table_model.h"

#include <QTreeView>

#include <functional>
#include <vector>

namespace tunelode::qt {

class Twips;

// A report-view list: one row per line, headers with the layout's widths,
// single full-row selection, no editing. The application's model owns the
// rows, the selection and the sort state; the view shows them, pushes the
// user's selection into the model and never sorts by itself.
class ListTreeView : public QTreeView {
    Q_OBJECT
public:
    ListTreeView(const std::vector<platform::Column>& columns, const Twips& twips, QWidget* parent);

    ListTableModel& rows() { return *rows_; }

    void setColumnClickHandler(std::function<void(int column)> handler);
    void setMouseDownHandler(platform::ListView::MouseDownHandler handler);
    void setKeyDownHandler(std::function<void(int keyCode)> handler);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reportMouseDown(const QMouseEvent& event);
    void pushUserSelection();
    void followSourceSelection();
    void followSourceSort();

    ListTableModel* rows_;
    bool followingSource_ = false;
    std::function<void(int)> onColumnClick_;
    platform::ListView::MouseDownHandler onMouseDown_;
    std::function<void(int)> onKeyDown_;
};

} // namespace tunelode::qt
