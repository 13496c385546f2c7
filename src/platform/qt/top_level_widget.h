#pragma once

#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>

namespace tunelode::qt {

// The widget behind every window: it refuses the close box and reports it,
// reports size and state changes, and gives the Enter key to the focused
// push button or else to the default one. Escape does nothing.
class TopLevelWidget : public QWidget {
    Q_OBJECT
public:
    TopLevelWidget();

    void setDefaultButton(QPushButton* button);
    void setCloseRequestHandler(std::function<void()> handler);
    void setResizeHandler(std::function<void()> handler);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reportResize();

    QPointer<QPushButton> defaultButton_;
    std::function<void()> onCloseRequest_;
    std::function<void()> onResize_;
};

} // namespace tunelode::qt
