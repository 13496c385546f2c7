#include "platform/qt/list_table_view.h"

#include "platform/qt/twips.h"
#include "platform/qt/virtual_keys.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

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

// Draws a cell without its own focus frame: the view frames the whole current row.
class CellWithoutFocusFrame : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell = option;
        cell.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, cell, index);
    }
};

} // namespace

ListTableView::ListTableView(const std::vector<platform::Column>& columns, const Twips& twips,
                             QWidget* parent)
    : QTableView(parent), rows_(new ListTableModel(HeaderTexts(columns), this))
{
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false); // Tab moves on to the window's next control
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setItemDelegate(new CellWithoutFocusFrame(this));
    setModel(rows_);

    QHeaderView* rowHeads = verticalHeader();
    rowHeads->hide();
    // One height for every row, set rather than measured: nothing is done per row.
    rowHeads->setSectionResizeMode(QHeaderView::Fixed);
    fitRowHeightToFont();

    QHeaderView* head = horizontalHeader();
    head->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    head->setHighlightSections(false); // the selected row leaves the headers as they are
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
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ListTableView::pushUserSelection);
    connect(rows_, &ListTableModel::sourceSelectionChanged, this, &ListTableView::followSourceSelection);
    connect(rows_, &ListTableModel::sourceSortChanged, this, &ListTableView::followSourceSort);
    followSourceSort();
}

void ListTableView::setColumnClickHandler(std::function<void(int)> handler)
{
    onColumnClick_ = std::move(handler);
}
void ListTableView::setMouseDownHandler(platform::ListView::MouseDownHandler handler)
{
    onMouseDown_ = std::move(handler);
}
void ListTableView::setKeyDownHandler(std::function<void(int)> handler) { onKeyDown_ = std::move(handler); }

void ListTableView::mousePressEvent(QMouseEvent* event)
{
    rows_->flushPending();
    // The control selects on a left press; what another press selects is the program's to say.
    if (event->button() == Qt::LeftButton)
        QTableView::mousePressEvent(event);
    reportMouseDown(*event);
}

// The second press of a double click is a press like the first. The view's
// own double-click handling (editing, activating) has nothing to do in this
// list.
void ListTableView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void ListTableView::keyPressEvent(QKeyEvent* event)
{
    rows_->flushPending();
    if (const auto code = WindowsKeyCode(event->key()))
        CallCopy(onKeyDown_, *code);
    QTableView::keyPressEvent(event);
}

QModelIndex ListTableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return QTableView::moveCursor(action, modifiers); // any key: the first row
    switch (action) {
    // The list's first and last rows; a table would stay in the row.
    case MoveHome: return current.siblingAtRow(0);
    case MoveEnd: return current.siblingAtRow(rows_->rowCount() - 1);
    // A page up from the current row's top, as a page down goes (a table measures it from the row's bottom).
    case MovePageUp: {
        const int row = rowAt(visualRect(current).top() - viewport()->height());
        return current.siblingAtRow(std::max(row, 0));
    }
    // The columns scroll by a step; the current row and cell stay.
    case MoveLeft:
    case MoveRight: {
        QScrollBar* bar = horizontalScrollBar();
        bar->setValue(bar->value() + (action == MoveLeft ? -bar->singleStep() : bar->singleStep()));
        return current;
    }
    default: return QTableView::moveCursor(action, modifiers);
    }
}

// The next row whose text in the current column starts with what was typed
// within the key interval; the same letter typed again goes on from the next
// row. (A table would look for the repeated letters and stay.)
void ListTableView::keyboardSearch(const QString& typed)
{
    const int count = rows_->rowCount();
    if (count == 0)
        return;
    const bool goesOn =
        !typed.isEmpty() && typedAt_.isValid() && typedAt_.elapsed() <= QApplication::keyboardInputInterval();
    typedAt_.start();
    typed_ = goesOn ? typed_ + typed : typed;
    const bool sameLetter = typed_.size() > 1 && typed_.count(typed_.back()) == typed_.size();
    const QModelIndex current = currentIndex();
    QModelIndex start = current.isValid() ? current : rows_->index(0, 0);
    if ((!goesOn && current.isValid()) || sameLetter)
        start = start.siblingAtRow((start.row() + 1) % count);
    const QModelIndexList found = rows_->match(start, Qt::DisplayRole, sameLetter ? typed_.left(1) : typed_,
                                               1, Qt::MatchStartsWith | Qt::MatchWrap);
    if (!found.isEmpty())
        setCurrentIndex(found.first());
}

void ListTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    updateWholeRow(previous); // the focus frame spans the row
    updateWholeRow(current);
}

void ListTableView::updateWholeRow(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QRect cell = visualRect(index);
    viewport()->update(0, cell.top(), viewport()->width(), cell.height());
}

void ListTableView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    drawCurrentRowFocus();
}

// The style's focus frame around the whole current row while the list has
// the focus, however the focus came.
void ListTableView::drawCurrentRowFocus()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !(hasFocus() || viewport()->hasFocus()))
        return;
    QStyleOptionViewItem view;
    initViewItemOption(&view);
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(view);
    frame.state |= QStyle::State_KeyboardFocusChange;
    const QPalette::ColorGroup group =
        (view.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    frame.backgroundColor = view.palette.color(
        group, selectionModel()->isSelected(current) ? QPalette::Highlight : QPalette::Window);
    frame.rect = QRect(-horizontalOffset(), rowViewportPosition(current.row()), horizontalHeader()->length(),
                       rowHeight(current.row()));
    QPainter painter(viewport());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

void ListTableView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Given, not inherited: a table's header inside a window keeps the
        // font it had when the model came.
        horizontalHeader()->setFont(font());
    }
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitRowHeightToFont();
}

// The style's height of an item of one line in the view's font.
void ListTableView::fitRowHeightToFont()
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("X");
    const int height = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
    QHeaderView* rowHeads = verticalHeader();
    if (rowHeads->defaultSectionSize() == height && rowHeads->minimumSectionSize() == height)
        return;
    rowHeads->setMinimumSectionSize(height); // first: the default is held to at least the minimum
    rowHeads->setDefaultSectionSize(height);
}

void ListTableView::reportMouseDown(const QMouseEvent& event)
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

void ListTableView::pushUserSelection()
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

void ListTableView::followSourceSelection()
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

void ListTableView::followSourceSort()
{
    platform::ListViewModel* source = rows_->source();
    const std::optional<platform::SortIndicator> sort = source ? source->sortIndicator() : std::nullopt;
    horizontalHeader()->setSortIndicatorShown(sort.has_value());
    // Qt's header draws its down arrow for Qt::AscendingOrder; the desktops
    // and the Windows list point up for ascending, so the order is passed turned.
    if (sort)
        horizontalHeader()->setSortIndicator(sort->column,
                                             sort->descending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

} // namespace tunelode::qt
