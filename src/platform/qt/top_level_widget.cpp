#include "platform/qt/top_level_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

namespace tunelode::qt {

TopLevelWidget::TopLevelWidget() = default;

void TopLevelWidget::setDefaultButton(QPushButton* button) { defaultButton_ = button; }

void TopLevelWidget::setCloseRequestHandler(std::function<void()> handler)
{
    onCloseRequest_ = std::move(handler);
}

void TopLevelWidget::setResizeHandler(std::function<void()> handler) { onResize_ = std::move(handler); }

void TopLevelWidget::closeEvent(QCloseEvent* event)
{
    // The window logic decides whether and how the window goes.
    event->ignore();
    auto handler = onCloseRequest_;
    if (handler)
        handler();
}

void TopLevelWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    reportResize();
}

void TopLevelWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        reportResize();
}

void TopLevelWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        reportResize();
}

void TopLevelWidget::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Buttons outside a QDialog do not take Enter themselves.
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        QPushButton* target = focused ? focused : defaultButton_.data();
        if (target && target->isEnabled()) {
            target->click();
            return;
        }
    }
    if (key == Qt::Key_Escape)
        return; // no dialog of ours has a cancel button
    QWidget::keyPressEvent(event);
}

void TopLevelWidget::reportResize()
{
    auto handler = onResize_;
    if (handler)
        handler();
}

} // namespace tunelode::qt
