#include "platform/qt/window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

namespace tunelode::qt {

namespace {

constexpr const char* kRoleProperty = "tunelodeAccessibleRole";

// On X11 Qt names a combo box by its text and leaves its name to the label
// relation, so screen readers announce the value twice and no name; ours
// give their accessible name (or their label's text), and the text as value.
class NamedComboBox : public QAccessibleWidget {
public:
    explicit NamedComboBox(ComboBoxWidget* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Value)
            return static_cast<QComboBox*>(widget())->currentText();
        return QAccessibleWidget::text(which);
    }
};

// Qt gives a plain top-level widget the role of a client area ("filler" to
// at-spi); ours say what they are.
QAccessibleInterface* WithRoleOrName(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (auto* box = qobject_cast<ComboBoxWidget*>(widget))
        return new NamedComboBox(box);
    const QVariant role = widget->property(kRoleProperty);
    if (!widget->isWindow() || !role.isValid())
        return nullptr;
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

void InstallFactory()
{
    static const bool installed = (QAccessible::installFactory(WithRoleOrName), true);
    static_cast<void>(installed);
}

} // namespace

void SetWindowRole(QWidget& window, platform::WindowKind kind)
{
    InstallFactory();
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
        InstallFactory();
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
