#pragma once

#include "platform/layout.h"

#include <QWidget>

#include <map>
#include <string>

namespace tunelode::qt {

// What screen readers are told about a window: its role (the main window a
// frame, the dialogs dialogs), given by its kind.
void SetWindowRole(QWidget& window, platform::WindowKind kind);

// Each control a label names gets the label as its buddy and the label's
// text as its name; a control with a name of its own in the layout gets that.
void NameControls(const platform::WindowLayout& layout, const std::map<std::string, QWidget*>& byName);

} // namespace tunelode::qt
