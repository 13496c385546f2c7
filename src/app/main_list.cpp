// The main window's list events: header clicks sort, a right press opens the
// context menu, the Delete key deletes.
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

} // namespace tunelode::app
