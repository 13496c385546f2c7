#pragma once

#include <QWidget>

namespace tunelode::qt {

// A one-pixel line in the window-text colour, drawn from the top-left to the
// bottom-right corner of the widget's rectangle (a flat rectangle draws a
// horizontal or vertical line).
class LineWidget : public QWidget {
    Q_OBJECT
public:
    LineWidget(QPoint from, QPoint to, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;
    QPoint to_;
};

} // namespace tunelode::qt
