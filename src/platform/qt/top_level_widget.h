#pragma once

#include <QPushButton>
#include <QWidget>

#include <functional>

namespace tunelode::qt {

// The widget behind every window: it refuses the close box and reports it,
// reports size and state changes, and gives the Enter key to the button the
// window's rule names. Escape does nothing.
class TopLevelWidget : public QWidget {
    Q_OBJECT
public:
    TopLevelWidget();

    // Which button Enter presses, given the focused widget; null for none.
    using EnterButtonRule = std::function<QPushButton*(const QWidget* focused)>;
    void setEnterButtonRule(EnterButtonRule rule);
    void setCloseRequestHandler(std::function<void()> handler);
    void setResizeHandler(std::function<void()> handler);
    // Runs once, the first time the window shows in its normal state, at the
    // size it has now, with a frame from the window manager; nullptr cancels
    // it. A window shown maximised first runs it once restored, not while the
    // window manager is still changing it back.
    void setFramedHandler(std::function<void()> handler);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void reportResize();
    void reportFramed();

    EnterButtonRule enterButton_;
    std::function<void()> onCloseRequest_;
    std::function<void()> onResize_;
    std::function<void()> onFramed_;
    QSize framedSize_;
};

} // namespace tunelode::qt
