#include "platform/qt/label_fit.h"
#include "platform/qt/line_widget.h"
#include "platform/qt/list_tree_view.h"
#include "platform/qt/qt_media_player.h"
#include "platform/qt/top_level_widget.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_controls.h"

#include <algorithm>
#include <vector>

namespace tunelode::qt {

namespace {

using platform::ControlKind;
using platform::ControlLayout;

QString qtText(const std::string& text) { return QString::fromStdString(text); }

void applyFont(QWidget& widget, const platform::Font& font)
{
    if (font.family.empty() && font.points <= 0 && !font.bold)
        return;
    QFont qfont = widget.font();
    if (!font.family.empty())
        qfont.setFamily(qtText(font.family));
    if (font.points > 0)
        qfont.setPointSizeF(font.points);
    qfont.setBold(font.bold);
    widget.setFont(qfont);
}

QLabel* makeLabel(const ControlLayout& control, QWidget* parent)
{
    auto* label = new QLabel(qtText(control.text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

double layoutPointsOf(const ControlLayout& control)
{
    return control.font.points > 0 ? control.font.points : layoutFontPoints;
}

QComboBox* makeComboBox(const ControlLayout& control, bool editable, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(editable);
    box->setInsertPolicy(QComboBox::NoInsert); // the list stays as laid out
    for (const auto& item : control.items)
        box->addItem(qtText(item));
    if (editable)
        box->setEditText(qtText(control.text));
    return box;
}

// Creates the control's widget (none for a media player) and its adapter.
QWidget* buildControl(const ControlLayout& control, TopLevelWidget& window, const Twips& twips,
                      WindowControls& controls)
{
    switch (control.kind) {
    case ControlKind::Label: {
        QLabel* label = makeLabel(control, &window);
        controls.labels[control.name] = std::make_unique<QtLabel>(label, layoutPointsOf(control));
        return label;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(qtText(control.text), &window);
        if (control.isDefault) {
            button->setDefault(true);
            window.setDefaultButton(button);
        }
        controls.buttons[control.name] = std::make_unique<QtPushButton>(button);
        return button;
    }
    case ControlKind::ComboBox: {
        QComboBox* box = makeComboBox(control, true, &window);
        controls.comboBoxes[control.name] = std::make_unique<QtComboBox>(box);
        return box;
    }
    case ControlKind::DriveList: {
        QComboBox* box = makeComboBox(control, false, &window);
        controls.driveLists[control.name] = std::make_unique<QtDriveList>(box);
        return box;
    }
    case ControlKind::ListView: {
        auto* view = new ListTreeView(control.columns, twips, &window);
        controls.listViews[control.name] = std::make_unique<QtListView>(view, twips);
        return view;
    }
    case ControlKind::Line: {
        const QRect span = twips.toPixels(control.left, control.top, control.width, control.height);
        return new LineWidget(span.topLeft(), span.topLeft() + QPoint(span.width(), span.height()), &window);
    }
    case ControlKind::MediaPlayer:
        controls.mediaPlayers[control.name] =
            std::make_unique<MediaPlayerSlot>(std::make_unique<QtMediaPlayer>(nullptr));
        return nullptr;
    }
    return nullptr;
}

bool takesFocus(ControlKind kind)
{
    return kind == ControlKind::PushButton || kind == ControlKind::ComboBox ||
           kind == ControlKind::DriveList || kind == ControlKind::ListView;
}

} // namespace

WindowControls buildControls(const platform::WindowLayout& layout, TopLevelWidget& window, const Twips& twips)
{
    WindowControls controls;
    std::vector<std::pair<int, QWidget*>> focusOrder;
    for (const ControlLayout& control : layout.controls) {
        QWidget* widget = buildControl(control, window, twips, controls);
        if (!widget)
            continue;
        widget->setObjectName(qtText(control.name)); // found by name in tests
        if (control.kind != ControlKind::Line)
            widget->setGeometry(twips.toPixels(control.left, control.top, control.width, control.height));
        applyFont(*widget, control.font);
        if (auto* label = qobject_cast<QLabel*>(widget))
            fitLabelText(*label, layoutPointsOf(control));
        widget->setVisible(control.visible);
        if (!takesFocus(control.kind) || control.tabIndex < 0)
            widget->setFocusPolicy(Qt::NoFocus);
        else
            focusOrder.emplace_back(control.tabIndex, widget);
    }

    std::stable_sort(focusOrder.begin(), focusOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < focusOrder.size(); ++i)
        QWidget::setTabOrder(focusOrder[i - 1].second, focusOrder[i].second);
    if (!focusOrder.empty())
        focusOrder.front().second->setFocus(Qt::OtherFocusReason);
    return controls;
}

} // namespace tunelode::qt
