#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace tunelode::platform {

// Threads: everything declared here is used on the user-interface thread only.

// Told by a model when its rows change, so a view can follow.
class ListViewObserver {
public:
    virtual ~ListViewObserver() = default;
    virtual void rowsAppended() = 0; // rows were added at the end
    virtual void rowRemoved(std::size_t position) = 0;
    virtual void reset() = 0; // emptied, or reordered by a sort
    virtual void selectionChanged() = 0;
    virtual void sortIndicatorChanged() = 0;
};

struct SortIndicator {
    int column = 0; // 0..2
    bool descending = false;
    bool operator==(const SortIndicator&) const = default;
};

// The rows a list view shows, held by the application. Cells are read by
// position; columns are 0 (text), 1 (sub-item 1) and 2 (sub-item 2).
class ListViewModel {
public:
    virtual ~ListViewModel() = default;
    virtual std::size_t rowCount() const = 0;
    virtual std::string_view cell(std::size_t position, int column) const = 0;
    virtual std::optional<std::size_t> selectedPosition() const = 0;
    virtual void select(std::optional<std::size_t> position) = 0; // the user selected
    // The column and direction the rows are shown ordered by; none while
    // they are shown unsorted.
    virtual std::optional<SortIndicator> sortIndicator() const = 0;
    virtual void setObserver(ListViewObserver* observer) = 0; // nullptr detaches
};

// Windows-compatible codes the list's events carry. The handlers take them as
// plain numbers, so the names are scoped by a struct rather than by an enum class.
struct MouseButton {
    enum : int { Left = 1, Right = 2, Middle = 4 };
};
struct KeyCode {
    enum : int { Delete = 46 };
};

// A report-view list control.
class ListView {
public:
    virtual ~ListView() = default;
    virtual void setModel(ListViewModel& model) = 0;
    virtual void setSize(int widthTwips, int heightTwips) = 0;
    // Header index counted from 1.
    virtual void onColumnClick(std::function<void(int column)> handler) = 0;
    // A button pressed over the list, after the control's own handling of
    // the press (a left press selects). `rowUnder` is the position of the
    // row under the pointer; none below the last row.
    using MouseDownHandler = std::function<void(int button, std::optional<std::size_t> rowUnder)>;
    virtual void onMouseDown(MouseDownHandler handler) = 0;
    // Windows virtual-key codes; modifiers are not passed.
    virtual void onKeyDown(std::function<void(int keyCode)> handler) = 0;
};

} // namespace tunelode::platform
