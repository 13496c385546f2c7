#include "platform/qt/list_tree_view.h"

#include "platform/qt/twips.h"
#include "platform/qt/virtual_keys.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tunelode::qt {

namespace {

QStringList HeaderTexts(const std::vector<platform::Column>& columns)
{
    QStringList texts;
    for (const auto& column : columns)
        texts << QString::fromStdString(column.header);
    return texts;
}

int WindowsButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return platform::MouseButton::Left;
    case Qt::RightButton: return platform::MouseButton::Right;
    case Qt::MiddleButton: return platform::MouseButton::Middle;
    default: return 0;
    }
}

template <typename... Args> void CallCopy(const std::function<void(Args...)>& handler, Args... args)
{
    // A copy: the handler may replace itself or end this view's window.
    auto copy = handler;
    if (copy)
        copy(args...);
}

} // namespace

ListTreeView::ListTreeView(const std::vector<platform::Column>& columns, const Twips& twips, QWidget* parent)
    : QTreeView(parent), rows_(new ListTableModel(HeaderTexts(columns), this))
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true); // keeps layout linear in the row count
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setModel(rows_);

    QHeaderView* head = header();
    head->setStretchLastSection(false);
    head->setSectionsClickable(true);
    head->setSectionsMovable(false); // the columns keep their order
    head->setSectionResizeMode(QHeaderView::Interactive);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        head->resizeSection(i, twips.toPixelsX(columns[static_cast<std::size_t>(i)].width));

    connect(head, &QHeaderView::sectionClicked, this, [this](int section) {
        CallCopy(onColumnClick_, section + 1);
        followSourceSort(); // the header flips its own indicator on a click
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListTreeView::pushUserSelection);
    connect(rows_, &ListTableModel::sourceSelectionChanged, this, &ListTreeView::followSourceSelection);
    connect(rows_, &ListTableModel::sourceSortChanged, this, &ListTreeView::followSourceSort);
    followSourceSort();
}

void ListTreeView::setColumnClickHandler(std::function<void(int)> handler)
{
    onColumnClick_ = std::move(handler);
}
void ListTreeView::setMouseDownHandler(platform::ListView::MouseDownHandler handler)
{
    onMouseDown_ = std::move(handler);
}
void ListTreeView::setKeyDownHandler(std::function<void(int)> handler) { onKeyDown_ = std::move(handler); }

void ListTreeView::mousePressEvent(QMouseEvent* event)
{
    rows_->flushPending();
    // The control selects on a left press; what another press selects is the program's to say.
    if (event->button() == Qt::LeftButton)
        QTreeView::mousePressEvent(event);
    reportMouseDown(*event);
}

// The second press of a double click is a press like the first. The view's
// own double-click handling (expanding, editing) has nothing to do in this
// list, and it would hand some double clicks to mousePressEvent a second time.
void ListTreeView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void ListTreeView::keyPressEvent(QKeyEvent* event)
{
    rows_->flushPending();
    if (const auto code = WindowsKeyCode(event->key()))
        CallCopy(onKeyDown_, *code);
    QTreeView::keyPressEvent(event);
}

void ListTreeView::reportMouseDown(const QMouseEvent& event)
{
    const int code = WindowsButtonCode(event.button());
    const QModelIndex index = indexAt(event.position().toPoint());
    const auto rowUnder =
        index.isValid() ? std::optional<std::size_t>(static_cast<std::size_t>(index.row())) : std::nullopt;
    if (code) {
        auto handler = onMouseDown_; // a copy: the handler may replace itself or end this view's window
        if (handler)
            handler(code, rowUnder);
    }
}

void ListTreeView::pushUserSelection()
{
    platform::ListViewModel* source = rows_->source();
    if (followingSource_ || rows_->restructuring() || !source)
        return;
    const QModelIndexList selected = selectionModel()->selectedRows();
    if (selected.isEmpty())
        source->select(std::nullopt);
    else
        source->select(static_cast<std::size_t>(selected.first().row()));
}

void ListTreeView::followSourceSelection()
{
    platform::ListViewModel* source = rows_->source();
    const auto position = source ? source->selectedPosition() : std::nullopt;
    followingSource_ = true;
    if (position && *position < static_cast<std::size_t>(rows_->rowCount()))
        selectionModel()->setCurrentIndex(rows_->index(static_cast<int>(*position), 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        selectionModel()->clearSelection();
    followingSource_ = false;
}

void ListTreeView::followSourceSort()
{
    platform::ListViewModel* source = rows_->source();
    const std::optional<platform::SortIndicator> sort = source ? source->sortIndicator() : std::nullopt;
    header()->setSortIndicatorShown(sort.has_value());
    // Qt's header draws its down arrow for Qt::AscendingOrder; the desktops
    // and the Windows list point up for ascending, so the order is passed turned.
    if (sort)
        header()->setSortIndicator(sort->column, sort->descending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

} // namespace tunelode::qt
