#pragma once

#include "platform/controls.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <functional>

// Adapters from the platform controls to Qt widgets. Each holds a guarded
// pointer: once the window has destroyed its widgets, calls do nothing and
// reads give empty texts.
namespace tunelode::qt {

class QtLabel : public platform::Label {
public:
    explicit QtLabel(QLabel* label);
    void setText(const std::string& text) override;
    std::string text() const override;

private:
    QPointer<QLabel> label_;
};

class QtPushButton : public platform::PushButton {
public:
    explicit QtPushButton(QPushButton* button);
    void onClick(std::function<void()> handler) override;

private:
    QPointer<QPushButton> button_;
    std::function<void()> handler_;
};

class QtComboBox : public platform::ComboBox {
public:
    explicit QtComboBox(QComboBox* box);
    std::string text() const override;
    void setText(const std::string& text) override;

private:
    QPointer<QComboBox> box_;
};

class QtDriveList : public platform::DriveList {
public:
    explicit QtDriveList(QComboBox* box);
    std::string currentText() const override;

protected:
    void showEntries(const std::vector<std::string>& entries, std::size_t current) override;

private:
    QPointer<QComboBox> box_;
};

} // namespace tunelode::qt
