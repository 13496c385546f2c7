#include "platform/qt/top_level_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include <utility>

namespace tunelode::qt {

TopLevelWidget::TopLevelWidget() = default;

void TopLevelWidget::setDialogKeyRule(DialogKeyRule rule) { dialogKey_ = std::move(rule); }

void TopLevelWidget::setCloseRequestHandler(std::function<void()> handler)
{
    onCloseRequest_ = std::move(handler);
}

void TopLevelWidget::setResizeHandler(std::function<void()> handler) { onResize_ = std::move(handler); }

void TopLevelWidget::setFramedHandler(std::function<void()> handler)
{
    onFramed_ = std::move(handler);
    framedSize_ = size();
}

void TopLevelWidget::reportFramed()
{
    if (!onFramed_ || !isVisible() || isMaximized() || isMinimized() || size() != framedSize_ ||
        frameGeometry() == geometry())
        return;
    std::exchange(onFramed_, nullptr)();
}

void TopLevelWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    reportFramed();
}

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
    reportFramed();
    reportResize();
}

void TopLevelWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        reportFramed();
        reportResize();
    }
}

void TopLevelWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    reportFramed(); // some platforms know the frame as soon as the window shows
    if (!event->spontaneous())
        reportResize();
}

void TopLevelWidget::keyPressEvent(QKeyEvent* event)
{
    // Buttons outside a QDialog do not take Enter themselves; an open combo
    // box list has the keyboard to itself, so its keys never come here.
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (dialogKey_ && (enter || key == Qt::Key_Escape)) {
        const KeyAnswer answer = dialogKey_(enter ? rules::DialogKey::Enter : rules::DialogKey::Escape,
                                            QApplication::focusWidget());
        if (answer.press && answer.press->isEnabled())
            answer.press->click();
        if (answer.taken)
            return;
    }
    QWidget::keyPressEvent(event);
}

void TopLevelWidget::reportResize()
{
    auto handler = onResize_;
    if (handler)
        handler();
}

} // namespace tunelode::qt
