#pragma once

#include <QObject>

#include <functional>

namespace tunelode::qt {

// Runs a handler when the desktop session ends. Qt's session management
// then sends the application a Quit event (the X session manager's "die"
// message); the program itself never asks Qt to quit.
class SessionEndFilter : public QObject {
public:
    explicit SessionEndFilter(std::function<void()> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> handler_;
};

} // namespace tunelode::qt
