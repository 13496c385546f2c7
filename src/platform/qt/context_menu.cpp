#include "platform/qt/context_menu.h"

#include <QMenu>

#include <map>

namespace tunelode::qt {

namespace {

QString MenuText(const std::string& caption)
{
    // An ampersand shows as written instead of marking an access key.
    return QString::fromStdString(caption).replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

std::optional<std::string> RunContextMenu(const std::vector<platform::MenuItemLayout>& items, QPoint place)
{
    QMenu menu; // no parent: the window may go while the menu is open
    std::map<QAction*, std::string> names;
    for (const auto& item : items) {
        if (item.caption == "-")
            menu.addSeparator();
        else
            names[menu.addAction(MenuText(item.caption))] = item.name;
    }
    QAction* chosen = menu.exec(place);
    if (!chosen)
        return std::nullopt;
    return names[chosen];
}

} // namespace tunelode::qt
