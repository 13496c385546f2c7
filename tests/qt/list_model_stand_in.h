/*
 * Gives tests a ListViewModel they can change directly while a view watches. append, remove,
 * sortBy and selectFromApplication change the state and then notify the observer if one is set.
 * select, the path the view calls, only stores the position and counts the call, so tests can tell
 * selections pushed back by the view from ones the application made.
 */
#pragma once

#include "platform/list_view.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace tunelode::standin {

// Rows, selection and sort state held in memory the way the application's
// list holds them; it notifies its observer like the real one and counts the
// selections the view pushes in.
class ListModelStandIn : public platform::ListViewModel {
public:
    using Row = std::array<std::string, 3>;

    void append(Row row)
    {
        rows_.push_back(std::move(row));
        if (observer_)
            observer_->rowsAppended();
    }
    void remove(std::size_t position)
    {
        // A selection below the removed row moves up by one, and it is dropped if its own row
        // goes. For example, with rows 0 to 3 and row 3 selected, remove(1) leaves row 2 selected.
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(position));
        if (selected_ && *selected_ == position)
            selected_.reset();
        else if (selected_ && *selected_ > position)
            --*selected_;
        if (observer_)
            observer_->rowRemoved(position);
    }
    void sortBy(int column, bool descending)
    {
        // stable_sort keeps rows with equal cells in their earlier order. Descending swaps the
        // operands rather than negating the result, so the comparison stays a strict weak order.
        std::stable_sort(rows_.begin(), rows_.end(), [&](const Row& a, const Row& b) {
            return descending ? b[column] < a[column] : a[column] < b[column];
        });
        sort_ = platform::SortIndicator{column, descending};
        if (observer_) {
            // Every row may have moved, so the observer gets a full reset rather than per-row
            // notices, followed by the new indicator.
            observer_->reset();
            observer_->sortIndicatorChanged();
        }
    }
    void selectFromApplication(std::optional<std::size_t> position)
    {
        selected_ = position;
        if (observer_)
            observer_->selectionChanged();
    }
    int selectionsFromView() const { return selectionsFromView_; }
    bool observed() const { return observer_ != nullptr; }

    std::size_t rowCount() const override { return rows_.size(); }
    std::string_view cell(std::size_t position, int column) const override
    {
        return rows_.at(position).at(static_cast<std::size_t>(column));
    }
    std::optional<std::size_t> selectedPosition() const override { return selected_; }
    void select(std::optional<std::size_t> position) override
    {
        selected_ = position;
        ++selectionsFromView_;
    }
    std::optional<platform::SortIndicator> sortIndicator() const override { return sort_; }
    void setObserver(platform::ListViewObserver* observer) override { observer_ = observer; }

private:
    std::vector<Row> rows_;
    std::optional<std::size_t> selected_;
    int selectionsFromView_ = 0;
    std::optional<platform::SortIndicator> sort_;
    platform::ListViewObserver* observer_ = nullptr;
};

} // namespace tunelode::standin
