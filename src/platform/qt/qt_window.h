#pragma once

#include "platform/layout.h"
#include "platform/qt/session_end_filter.h"
#include "platform/qt/top_level_widget.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_controls.h"
#include "platform/window.h"

#include <QEventLoop>
#include <QPointer>

#include <map>
#include <memory>

namespace tunelode::qt {

// A top-level window built from a layout. It owns its widget until close(),
// which hides it, ends a modal loop, destroys the media players and hands
// the widgets to Qt for deletion; the object stays valid and inert.
// close() is safe in any handler; destroy the object itself outside the
// handlers of its own controls. Its media players open files with `files`.
class QtWindow : public platform::Window {
public:
    QtWindow(const platform::WindowLayout& layout, platform::FileOpener& files);
    ~QtWindow() override;

    void setTitle(const std::string& title) override;
    std::string title() const override;

    void centreOnScreen() override;
    void show() override;
    void showMaximized() override;
    void showModal() override;
    void hide() override;
    void close() override;
    bool isVisible() const override;

    void setBusyCursor(bool busy) override;
    int innerWidthTwips() const override;
    int innerHeightTwips() const override;

    void onResize(std::function<void()> handler) override;
    void onCloseRequest(std::function<void()> handler) override;
    void onSessionEnd(std::function<void()> handler) override;

    void showContextMenu() override;
    void onMenuItem(const std::string& item, std::function<void()> handler) override;

    platform::Label& label(const std::string& name) override;
    platform::PushButton& button(const std::string& name) override;
    platform::ComboBox& comboBox(const std::string& name) override;
    platform::DriveList& driveList(const std::string& name) override;
    platform::ListView& listView(const std::string& name) override;
    platform::MediaPlayer& mediaPlayer(const std::string& name) override;

    // The widget while the window is open, for tests and diagnostics.
    QWidget* widget() const { return widget_; }

private:
    void releaseControls();

    platform::WindowKind kind_;
    Twips twips_;
    QPointer<TopLevelWidget> widget_;
    WindowControls controls_;
    std::vector<platform::MenuItemLayout> menuItems_;
    std::map<std::string, std::function<void()>> menuHandlers_;
    QEventLoop* modalLoop_ = nullptr;
    std::unique_ptr<SessionEndFilter> sessionEnd_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0); // watched across a modal loop
};

} // namespace tunelode::qt
