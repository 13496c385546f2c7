/*
 * Adapts a ListViewModel to Qt's table model, and shows only the rows that RowBatches records as
 * announced. The source calls the observer methods. An appended row only arms a single-shot timer,
 * and flushPending later announces one batch as inserted rows. Removals and selection changes
 * flush as well, and a reset recounts from the source. Every begin/end pair runs under
 * Restructuring, so the views can ignore the selection changes Qt makes meanwhile.
 */
#include "platform/qt/list_table_model.h"

#include "text/cell_text.h"

namespace tunelode::qt {

namespace {

// Marks the model as restructuring for the life of one begin/end pair.
class Restructuring {
public:
    // The flag is cleared when the guard leaves scope, even when that happens by an exception
    // between begin and end.
    explicit Restructuring(bool& flag) : flag_(flag) { flag_ = true; }
    ~Restructuring() { flag_ = false; }
    Restructuring(const Restructuring&) = delete;
    Restructuring& operator=(const Restructuring&) = delete;

private:
    bool& flag_;
};

} // namespace

ListTableModel::ListTableModel(QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers))
{
    flushTimer_.setSingleShot(true);
    flushTimer_.setInterval(rules::RowBatches::kIntervalMs);
    connect(&flushTimer_, &QTimer::timeout, this, &ListTableModel::flushPending);
}

ListTableModel::~ListTableModel()
{
    if (source_)
        source_->setObserver(nullptr);
}

void ListTableModel::setSource(platform::ListViewModel* source)
{
    {
        Restructuring guard(restructuring_);
        beginResetModel();
        if (source_)
            source_->setObserver(nullptr);
        source_ = source;
        batches_.reset(source_ ? source_->rowCount() : 0);
        if (source_)
            source_->setObserver(this);
        endResetModel();
    }
    // These are emitted after endResetModel, so the views read the sort and the selection against
    // the new rows.
    emit sourceSortChanged();
    emit sourceSelectionChanged();
}

void ListTableModel::flushPending()
{
    flushTimer_.stop();
    const auto batch = batches_.batch(source_ ? source_->rowCount() : 0);
    if (!batch)
        return;
    Restructuring guard(restructuring_);
    // The end is exclusive: with first 100 and end 150, rows 100 to 149 are announced.
    beginInsertRows({}, static_cast<int>(batch->first), static_cast<int>(batch->end - 1));
    batches_.shownUpTo(batch->end);
    endInsertRows();
}

int ListTableModel::rowCount(const QModelIndex& parent) const
{
    // This is the announced count, not the source's, so Qt never asks for a row it was not told
    // about.
    return parent.isValid() ? 0 : static_cast<int>(batches_.shown());
}

int ListTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant ListTableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !source_ || !index.isValid())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    if (row >= source_->rowCount()) // a row going away, not yet gone from the view
        return {};
    const std::string text = text::CellText(source_->cell(row, index.column()));
    return QString::fromStdString(text);
}

QVariant ListTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= headers_.size())
        return {};
    return headers_.at(section);
}

Qt::ItemFlags ListTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void ListTableModel::rowsAppended()
{
    // Called once per row during a scan: nothing here may cost more than a check.
    if (batches_.appended())
        flushTimer_.start();
}

void ListTableModel::rowRemoved(std::size_t position)
{
    // A row past the shown count was never announced and needs no signal; the flush below takes
    // the source's new count.
    if (position < batches_.shown()) {
        Restructuring guard(restructuring_);
        beginRemoveRows({}, static_cast<int>(position), static_cast<int>(position));
        batches_.removed(position);
        endRemoveRows();
    }
    flushPending();
    emit sourceSelectionChanged();
}

void ListTableModel::reset()
{
    // The timer is stopped so that a later flush does not announce rows the reset already counted.
    flushTimer_.stop();
    {
        Restructuring guard(restructuring_);
        beginResetModel();
        batches_.reset(source_ ? source_->rowCount() : 0);
        endResetModel();
    }
    emit sourceSelectionChanged();
}

void ListTableModel::selectionChanged()
{
    // Pending rows go first, because the views select a position only when it is below rowCount().
    flushPending();
    emit sourceSelectionChanged();
}

void ListTableModel::sortIndicatorChanged() { emit sourceSortChanged(); }

} // namespace tunelode::qt
