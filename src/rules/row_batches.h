#pragma once

#include <cstddef>
#include <optional>

namespace tunelode::rules {

// How appended rows reach a list view: in batches, about thirty times a
// second, because every insert a view takes costs it a relayout and a
// repaint. A view arms a one-shot timer of `kIntervalMs` when appended() says
// so, and hands the rows batch() gives it to its control when the timer
// fires, and before any other change or user input, so that what the user
// acts on is what the model holds.
class RowBatches {
public:
    static constexpr int kIntervalMs = 33;

    // A row was appended to the model. True when the view must arm its timer.
    bool appended()
    {
        if (pending_)
            return false;
        pending_ = true;
        return true;
    }

    struct Range {
        std::size_t first, end; // [first, end)
    };
    // The rows the view has not shown yet; none when there are none. The view
    // hands them to its control, then calls shownUpTo(range.end).
    std::optional<Range> batch(std::size_t modelRows)
    {
        pending_ = false;
        if (modelRows <= shown_)
            return std::nullopt;
        return Range{shown_, modelRows};
    }
    void shownUpTo(std::size_t end) { shown_ = end; }

    // The row at `position` left the model: one shown row fewer if the view showed it.
    void removed(std::size_t position)
    {
        if (position < shown_)
            --shown_;
    }

    // The model was emptied or reordered: the view shows all its rows afresh.
    void reset(std::size_t modelRows)
    {
        pending_ = false;
        shown_ = modelRows;
    }

    bool pending() const { return pending_; }
    std::size_t shown() const { return shown_; }

private:
    std::size_t shown_ = 0;
    bool pending_ = false;
};

} // namespace tunelode::rules
