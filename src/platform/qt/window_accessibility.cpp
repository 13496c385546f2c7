#include "platform/qt/window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

namespace tunelode::qt {

namespace {

constexpr const char* kRoleProperty = "tunelodeAccessibleRole";

// Qt gives a plain top-level widget the role of a client area ("filler" to
// at-spi); ours say what they are.
QAccessibleInterface* WindowWithRole(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->isWindow())
        return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void SetWindowRole(QWidget& window, platform::WindowKind kind)
{
    static const bool installed = (QAccessible::installFactory(WindowWithRole), true);
    static_cast<void>(installed);
    const QAccessible::Role role =
        kind == platform::WindowKind::Main ? QAccessible::Window : QAccessible::Dialog;
    window.setProperty(kRoleProperty, static_cast<int>(role));
}

void NameControls(const platform::WindowLayout& layout, const std::map<std::string, QWidget*>& byName)
{
    for (const platform::ControlLayout& control : layout.controls) {
        const auto self = byName.find(control.name);
        if (self == byName.end())
            continue;
        if (!control.accessibleName.empty())
            self->second->setAccessibleName(QString::fromStdString(control.accessibleName));
        const auto named = byName.find(control.labels);
        auto* label = qobject_cast<QLabel*>(self->second);
        if (control.labels.empty() || named == byName.end() || !label)
            continue;
        label->setBuddy(named->second);
        named->second->setAccessibleName(QString::fromStdString(control.text));
    }
}

} // namespace tunelode::qt
