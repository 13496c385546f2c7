#include "platform/qt/line_widget.h"

#include <QPainter>

namespace tunelode::qt {

LineWidget::LineWidget(QPoint from, QPoint to, QWidget* parent) : QWidget(parent)
{
    // QRect's corners are inclusive: the rectangle holds both ends of the line.
    const QRect span = QRect(from, to).normalized();
    setGeometry(span);
    from_ = from - span.topLeft();
    to_ = to - span.topLeft();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(from_, to_);
}

} // namespace tunelode::qt
