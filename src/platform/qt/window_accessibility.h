#pragma once

#include "platform/layout.h"

#include <QComboBox>
#include <QWidget>

#include <map>
#include <string>

namespace tunelode::qt {

// The combo boxes the windows are built with. A class of their own, so that
// screen readers are given their accessible interface (NamedComboBox) before
// Qt's own for any combo box.
class ComboBoxWidget : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
};

// What screen readers are told about a window: its role (the main window a
// frame, the dialogs dialogs), given by its kind.
void SetWindowRole(QWidget& window, platform::WindowKind kind);

// Each control a label names gets the label as its buddy and the label's
// text as its name; a control with a name of its own in the layout gets that.
void NameControls(const platform::WindowLayout& layout, const std::map<std::string, QWidget*>& byName);

} // namespace tunelode::qt
