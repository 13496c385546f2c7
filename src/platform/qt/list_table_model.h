#pragma once

#include "platform/list_view.h"
#include "rules/row_batches.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QTimer>

namespace tunelode::qt {

// A Qt table model over the application's ListViewModel, read by position.
// Appended rows reach the view in batches (rules::RowBatches); other
// changes flush the pending rows first.
class ListTableModel : public QAbstractTableModel, public platform::ListViewObserver {
    Q_OBJECT
public:
    explicit ListTableModel(QStringList headers, QObject* parent = nullptr);
    ~ListTableModel() override;

    // Follows `model` from now on; nullptr shows no rows.
    void setSource(platform::ListViewModel* source);
    platform::ListViewModel* source() const { return source_; }

    // Hands every pending row to the view now.
    void flushPending();
    // True while rows are being inserted, removed or reset: selection changes
    // the view makes then are not the user's.
    bool restructuring() const { return restructuring_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void rowsAppended() override;
    void rowRemoved(std::size_t position) override;
    void reset() override;
    void selectionChanged() override;
    void sortIndicatorChanged() override;

signals:
    // The source's selection or sort state may now differ from what the view shows.
    void sourceSelectionChanged();
    void sourceSortChanged();

private:
    QStringList headers_;
    platform::ListViewModel* source_ = nullptr;
    rules::RowBatches batches_; // the rows the view has been told about
    bool restructuring_ = false;
    QTimer flushTimer_;
};

} // namespace tunelode::qt
