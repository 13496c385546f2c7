// The main window's list events: header clicks sort, a right press or the
// menu keys open the context menu, the Delete key deletes.
#include "app/main_window.h"

namespace tunelode::app {

void Main::ListView1_ColumnClick(int columnIndex)
{
    list_.setSortColumn(columnIndex - 1);
    list_.setSortDirection(list_.sortDirection() == 0 ? 1 : 0);
    list_.sortRows();
}

void Main::ListView1_MouseDown(int button)
{
    const std::size_t rows = list_.rowCount();
    if (button == platform::MouseButton::Right && rows > 0)
        window_->showContextMenu();
}

void Main::ListView1_KeyDown(int keyCode)
{
    if (keyCode == platform::KeyCode::Delete)
        mnuDelete_Click();
}

// The menu for the selected row, opened at that row; with no row selected the
// keys do what a right press below the rows does.
void Main::listMenuKey()
{
    if (const auto selected = list_.selectedPosition())
        window_->showContextMenuAtRow("ListView1", *selected);
    else
        ListView1_MouseDown(platform::MouseButton::Right);
}

} // namespace tunelode::app
