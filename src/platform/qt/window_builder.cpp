/*
 * Turns a window layout into Qt widgets and the adapters the window hands out. BuildControls makes
 * each control's widget and adapter, places it, and sets its font, visibility and focus policy. It
 * then names the controls for screen readers, chains the tab order and installs the Enter and
 * Escape rule on the top-level widget. The name-to-widget map built along the way ties labels to
 * their buddies, tab-order entries to widgets, and the key rule's answers back to buttons. Media
 * players get an adapter but no widget, so they take no part in these later steps.
 */
#include "platform/qt/line_widget.h"
#include "platform/qt/list_table_view.h"
#include "platform/qt/qt_media_player.h"
#include "platform/qt/top_level_widget.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_accessibility.h"
#include "platform/qt/window_controls.h"

#include "rules/dialog_keys.h"
#include "rules/label_rules.h"
#include "rules/window_rules.h"

#include <QFontDatabase>

#include <algorithm>
#include <map>
#include <vector>

namespace tunelode::qt {

namespace {

using platform::ControlKind;
using platform::ControlLayout;

QString QtText(const std::string& text) { return QString::fromStdString(text); }

const QString& DialogFontFamily()
{
    // Static, so the font database is asked once per process and every later window uses the first
    // answer.
    static const QString family = QtText(rules::DialogFontFamily(
        [](std::string_view name) { return QFontDatabase::hasFamily(QString::fromUtf8(name)); }));
    return family;
}

void ApplyFont(QWidget& widget, const platform::Font& layoutFont)
{
    const platform::Font font = rules::ResolvedFont(layoutFont);
    QFont qfont = widget.font();
    // An empty family after resolving means the dialog family.
    qfont.setFamily(font.family.empty() ? DialogFontFamily() : QtText(font.family));
    qfont.setPointSizeF(font.points);
    qfont.setBold(font.bold);
    widget.setFont(qfont);
}

QLabel* MakeLabel(const ControlLayout& control, QWidget* parent)
{
    auto* label = new QLabel(QtText(control.text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(rules::FlowOf(control) == rules::LabelFlow::Wrapped);
    return label;
}

// The control's place in pixels; a one-line label's box spans its reach, so
// that the label clips its text there.
QRect PlaceOf(const ControlLayout& control, const platform::WindowLayout& layout, const Twips& twips)
{
    const bool oneLineLabel =
        control.kind == ControlKind::Label && rules::FlowOf(control) == rules::LabelFlow::OneLine;
    const int width = oneLineLabel ? rules::LabelReach(layout, control) : control.width;
    return twips.toPixels(control.left, control.top, width, control.height);
}

QComboBox* MakeComboBox(const ControlLayout& control, bool editable, QWidget* parent)
{
    auto* box = new ComboBoxWidget(parent);
    box->setEditable(editable);
    box->setInsertPolicy(QComboBox::NoInsert); // the list stays as laid out
    if (editable)
        box->setCompleter(nullptr); // the text is used as typed: never completed from the list
    for (const auto& item : control.items)
        box->addItem(QtText(item));
    // Set after the items: adding the first item to an empty box makes it current and shows its
    // text, which would replace an edit text set earlier.
    if (editable)
        box->setEditText(QtText(control.text));
    return box;
}

// Creates the control's widget (none for a media player) and its adapter.
QWidget* BuildControl(const ControlLayout& control, TopLevelWidget& window, const Twips& twips,
                      platform::FileOpener& files, WindowControls& controls)
{
    switch (control.kind) {
    case ControlKind::Label: {
        QLabel* label = MakeLabel(control, &window);
        controls.labels[control.name] = std::make_unique<QtLabel>(label);
        return label;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(QtText(control.text), &window);
        button->setDefault(control.isDefault); // drawn as the default; Enter is the window's
        controls.buttons[control.name] = std::make_unique<QtPushButton>(button);
        return button;
    }
    case ControlKind::ComboBox: {
        QComboBox* box = MakeComboBox(control, true, &window);
        controls.comboBoxes[control.name] = std::make_unique<QtComboBox>(box);
        return box;
    }
    case ControlKind::DriveList: {
        QComboBox* box = MakeComboBox(control, false, &window);
        controls.driveLists[control.name] = std::make_unique<QtDriveList>(box);
        return box;
    }
    case ControlKind::ListView: {
        auto* view = new ListTableView(control.columns, twips, &window);
        controls.listViews[control.name] = std::make_unique<QtListView>(view, twips);
        return view;
    }
    case ControlKind::Line: {
        // A line is drawn between its end points rather than placed by setGeometry: at 96 DPI,
        // left 0, top 150, width 1440 and height 0 give a level line from (0, 10) to (96, 10).
        const QRect span = twips.toPixels(control.left, control.top, control.width, control.height);
        return new LineWidget(span.topLeft(), span.topLeft() + QPoint(span.width(), span.height()), &window);
    }
    case ControlKind::MediaPlayer:
        controls.mediaPlayers[control.name] =
            std::make_unique<MediaPlayerSlot>(std::make_unique<QtMediaPlayer>(files));
        // Null, so the caller gives the player no geometry, name, font or tab place.
        return nullptr;
    }
    return nullptr;
}

} // namespace

WindowControls BuildControls(const platform::WindowLayout& layout, TopLevelWidget& window, const Twips& twips,
                             platform::FileOpener& files)
{
    WindowControls controls;
    // The entries point into layout.controls and are matched below by address, not by name.
    const std::vector<const ControlLayout*> tabOrder = rules::TabOrder(layout);
    std::map<std::string, QWidget*> byName;
    for (const ControlLayout& control : layout.controls) {
        QWidget* widget = BuildControl(control, window, twips, files, controls);
        if (!widget)
            continue;
        // A repeated name replaces the earlier entry here and in the adapter maps.
        byName[control.name] = widget;
        widget->setObjectName(QtText(control.name)); // found by name in tests
        if (control.kind != ControlKind::Line)
            widget->setGeometry(PlaceOf(control, layout, twips));
        ApplyFont(*widget, control.font);
        widget->setVisible(control.visible);
        const bool inTabOrder = std::any_of(tabOrder.begin(), tabOrder.end(),
                                            [&](const ControlLayout* c) { return c == &control; });
        // NoFocus keeps the widget from taking focus by Tab or by click.
        if (!inTabOrder)
            widget->setFocusPolicy(Qt::NoFocus);
    }

    // After the loop, because a label may name a control that comes later in the layout.
    NameControls(layout, byName);

    QWidget* previous = nullptr;
    for (const ControlLayout* control : tabOrder) {
        // at() throws std::out_of_range for a tab-order control that has no widget.
        QWidget* widget = byName.at(control->name);
        if (previous)
            QWidget::setTabOrder(previous, widget);
        else
            widget->setFocus(Qt::OtherFocusReason);
        previous = widget;
    }

    // Captured by value, so the rule does not depend on the caller's layout. The widget pointers
    // in byName are children of the window, which owns the rule.
    window.setDialogKeyRule([layout, byName](rules::DialogKey key, const QWidget* focused) {
        const rules::DialogKeyAnswer answer = rules::AnswerDialogKey(
            layout, key, focused ? focused->objectName().toStdString() : std::string());
        return TopLevelWidget::KeyAnswer{
            answer.press ? qobject_cast<QPushButton*>(byName.at(answer.press->name)) : nullptr, answer.taken};
    });
    return controls;
}

} // namespace tunelode::qt
