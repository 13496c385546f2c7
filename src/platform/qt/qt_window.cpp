#include "platform/qt/qt_window.h"

#include "platform/qt/context_menu.h"
#include "platform/qt/window_accessibility.h"
#include "platform/qt/window_manager.h"
#include "rules/window_rules.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

namespace tunelode::qt {

namespace {

// The program's own icon, 32 and 16 pixels square, in sixteen colours: images
// made at build time from the icon's drawing and built in as Qt resources.
QIcon AppIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icon/32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icon/16.png"), QSize(16, 16));
    return icon;
}

Qt::WindowFlags FlagsFor(platform::WindowKind kind)
{
    // Parentless dialogs and tool windows are transient for the application,
    // which keeps them out of the taskbar.
    const Qt::WindowFlags closeBoxOnly =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    switch (kind) {
    case platform::WindowKind::Main: return Qt::Window;
    case platform::WindowKind::ToolDialog: return Qt::Tool | closeBoxOnly;
    case platform::WindowKind::FixedDialog: return Qt::Dialog | closeBoxOnly;
    }
    return Qt::Window;
}

} // namespace

QtWindow::QtWindow(const platform::WindowLayout& layout, platform::FileOpener& files)
    : kind_(layout.kind), widget_(new TopLevelWidget), menuItems_(layout.contextMenu)
{
    widget_->setObjectName(QString::fromStdString(layout.name));
    widget_->setWindowFlags(FlagsFor(kind_));
    SetWindowRole(*widget_, kind_);
    widget_->setWindowTitle(QString::fromStdString(layout.title));
    const QSize inner(twips_.toPixelsX(layout.clientWidth), twips_.toPixelsY(layout.clientHeight));
    if (kind_ == platform::WindowKind::Main)
        widget_->resize(inner);
    else
        widget_->setFixedSize(inner);
    if (layout.hasOwnIcon)
        widget_->setWindowIcon(AppIcon());
    QFont font = widget_->font();
    font.setPointSizeF(rules::kDefaultFontPoints);
    widget_->setFont(font);
    controls_ = BuildControls(layout, *widget_, twips_, files);
}

QtWindow::~QtWindow()
{
    if (modalLoop_)
        modalLoop_->quit();
    releaseControls();
    delete widget_.data();
}

void QtWindow::releaseControls()
{
    // Playback ends with the window, and the lists let go of the application's models.
    for (auto& [name, player] : controls_.mediaPlayers)
        player->destroyPlayer();
    for (auto& [name, list] : controls_.listViews)
        list->detachModel();
}

void QtWindow::setTitle(const std::string& title)
{
    if (widget_)
        widget_->setWindowTitle(QString::fromStdString(title));
}

std::string QtWindow::title() const { return widget_ ? widget_->windowTitle().toStdString() : std::string(); }

void QtWindow::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!widget_ || !screen)
        return;
    // Before the window manager has framed the window its frame is not
    // known: it is centred by its inner area now and again once framed.
    QRect frame = widget_->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    widget_->move(frame.topLeft());
    const bool frameKnown = frame != widget_->geometry();
    widget_->setFramedHandler(frameKnown ? std::function<void()>() : [this] { centreOnScreen(); });
}

void QtWindow::show()
{
    if (!widget_)
        return;
    widget_->show();
    widget_->activateWindow();
}

void QtWindow::showMaximized()
{
    if (!widget_)
        return;
    widget_->showMaximized();
    // With no window manager to maximise it, the window covers the screen's
    // work area itself; it still counts as maximised.
    if (!WindowManagerMaximises())
        if (const QScreen* screen = widget_->screen())
            widget_->setGeometry(screen->availableGeometry());
    widget_->activateWindow();
}

void QtWindow::showModal()
{
    if (!widget_)
        return;
    widget_->setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    modalLoop_ = &loop;
    const std::weak_ptr<int> alive = lifetime_;
    loop.exec(QEventLoop::DialogExec);
    if (!alive.expired()) // a handler in the loop may have destroyed this window
        modalLoop_ = nullptr;
}

void QtWindow::hide()
{
    if (widget_)
        widget_->hide();
}

void QtWindow::close()
{
    if (!widget_)
        return;
    widget_->hide();
    if (modalLoop_)
        modalLoop_->quit();
    releaseControls();
    if (sessionEnd_)
        sessionEnd_.release()->deleteLater(); // it may be the caller
    widget_->deleteLater();                   // the adapters' guarded pointers go null with it
    widget_ = nullptr;
}

bool QtWindow::isVisible() const { return widget_ && widget_->isVisible(); }

void QtWindow::setBusyCursor(bool busy)
{
    if (!widget_)
        return;
    if (busy)
        widget_->setCursor(Qt::WaitCursor);
    else
        widget_->unsetCursor();
}

int QtWindow::innerWidthTwips() const { return widget_ ? twips_.toTwipsX(widget_->width()) : 0; }

int QtWindow::innerHeightTwips() const { return widget_ ? twips_.toTwipsY(widget_->height()) : 0; }

void QtWindow::onResize(std::function<void()> handler)
{
    if (widget_)
        widget_->setResizeHandler(std::move(handler));
}

void QtWindow::onCloseRequest(std::function<void()> handler)
{
    if (widget_)
        widget_->setCloseRequestHandler(std::move(handler));
}

void QtWindow::onSessionEnd(std::function<void()> handler)
{
    sessionEnd_ = std::make_unique<SessionEndFilter>(std::move(handler));
}

void QtWindow::showContextMenu()
{
    if (!widget_ || menuItems_.empty())
        return;
    const std::weak_ptr<int> alive = lifetime_;
    const auto chosen = RunContextMenu(menuItems_, QCursor::pos());
    if (!chosen || alive.expired())
        return;
    const auto handler = menuHandlers_.find(*chosen);
    if (handler == menuHandlers_.end())
        return;                 // an item with no command, such as Cancel
    auto run = handler->second; // a copy: the handler may end this window
    if (run)
        run();
}

void QtWindow::onMenuItem(const std::string& item, std::function<void()> handler)
{
    menuHandlers_[item] = std::move(handler);
}

platform::Label& QtWindow::label(const std::string& name) { return *controls_.labels.at(name); }
platform::PushButton& QtWindow::button(const std::string& name) { return *controls_.buttons.at(name); }
platform::ComboBox& QtWindow::comboBox(const std::string& name) { return *controls_.comboBoxes.at(name); }
platform::DriveList& QtWindow::driveList(const std::string& name) { return *controls_.driveLists.at(name); }
platform::ListView& QtWindow::listView(const std::string& name) { return *controls_.listViews.at(name); }
platform::MediaPlayer& QtWindow::mediaPlayer(const std::string& name)
{
    return *controls_.mediaPlayers.at(name);
}

} // namespace tunelode::qt
