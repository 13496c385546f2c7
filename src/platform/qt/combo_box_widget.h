#pragma once

#include <QComboBox>

namespace tunelode::qt {

// The combo boxes the windows are built with. A class of their own, so that
// screen readers are given their accessible interface (window_accessibility)
// before Qt's own for any combo box.
class ComboBoxWidget : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
};

} // namespace tunelode::qt
