#include "platform/qt/context_menu.h"

#include "rules/menu_text.h"

#include <QMenu>

#include <map>

namespace tunelode::qt {

std::optional<std::string> RunContextMenu(const std::vector<platform::MenuItemLayout>& items, QPoint place)
{
    QMenu menu; // no parent: the window may go while the menu is open
    std::map<QAction*, std::string> names;
    for (const auto& item : items) {
        if (item.caption == "-")
            menu.addSeparator();
        else
            names[menu.addAction(QString::fromStdString(rules::LiteralMenuText(item.caption)))] = item.name;
    }
    QAction* chosen = menu.exec(place);
    if (!chosen)
        return std::nullopt;
    return names[chosen];
}

} // namespace tunelode::qt
