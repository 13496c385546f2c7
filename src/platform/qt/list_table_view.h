#pragma once

#include "platform/layout.h"
#include "platform/qt/list_table_model.h"

#include <QElapsedTimer>
#include <QTableView>

#include <functional>
#include <vector>

namespace tunelode::qt {

class Twips;

// A report-view list: one row per line, headers with the layout's widths,
// single full-row selection, no editing. The application's model owns the
// rows, the selection and the sort state; the view shows them, pushes the
// user's selection into the model and never sorts by itself.
//
// A table rather than a tree view: a tree keeps an item of its own for every
// row, a table only the row's height. It is made to look and answer keys as a
// report list does: no grid and no row headers, rows one line of the font
// high, Home and End to the first and last rows, Left and Right scroll the
// columns, Tab leaves the list, the focus frame around the whole row, the
// same letter typed again goes on to the next row starting with it.
class ListTableView : public QTableView {
    Q_OBJECT
public:
    ListTableView(const std::vector<platform::Column>& columns, const Twips& twips, QWidget* parent);

    ListTableModel& rows() { return *rows_; }

    void setColumnClickHandler(std::function<void(int column)> handler);
    void setMouseDownHandler(platform::ListView::MouseDownHandler handler);
    void setKeyDownHandler(std::function<void(int keyCode)> handler);

    void keyboardSearch(const QString& typed) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitRowHeightToFont();
    void drawCurrentRowFocus();
    void updateWholeRow(const QModelIndex& index);
    void reportMouseDown(const QMouseEvent& event);
    void pushUserSelection();
    void followSourceSelection();
    void followSourceSort();

    ListTableModel* rows_;
    bool followingSource_ = false;
    QString typed_; // the letters typed within the key interval
    QElapsedTimer typedAt_;
    std::function<void(int)> onColumnClick_;
    platform::ListView::MouseDownHandler onMouseDown_;
    std::function<void(int)> onKeyDown_;
};

} // namespace tunelode::qt
