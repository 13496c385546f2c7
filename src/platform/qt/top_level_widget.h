#pragma once

#include "rules/dialog_keys.h"

#include <QPushButton>
#include <QWidget>

#include <functional>

namespace tunelode::qt {

// The widget behind every window: it refuses the close box and reports it,
// reports size and state changes, and answers Enter and Escape as the
// window's rule says.
class TopLevelWidget : public QWidget {
    Q_OBJECT
public:
    TopLevelWidget();

    // What Enter or Escape does, given the focused widget: the button it
    // presses (null for none), and whether the key goes no further.
    struct KeyAnswer {
        QPushButton* press = nullptr;
        bool taken = false;
    };
    using DialogKeyRule = std::function<KeyAnswer(rules::DialogKey key, const QWidget* focused)>;
    void setDialogKeyRule(DialogKeyRule rule);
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

    DialogKeyRule dialogKey_;
    std::function<void()> onCloseRequest_;
    std::function<void()> onResize_;
    std::function<void()> onFramed_;
    QSize framedSize_;
};

} // namespace tunelode::qt
