#include "platform/qt/qt_ui_services.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QMetaObject>
#include <QScreen>

#include <algorithm>

namespace tunelode::qt {

namespace {

// The widest a message box may grow before Qt wraps its text anywhere, even
// inside a word (QMessageBox's own rule).
int WidestBox(const QScreen& screen)
{
    const int screenWidth = screen.availableGeometry().width();
    return screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
}

// Qt wraps a text wider than half the screen at every break the text allows,
// so a path splits after "E:" or a backslash. The text label asks for the
// width of its whole line instead, as far as the box may grow; only a text
// wider than that still wraps. The text itself stays as it is.
void KeepLineWhole(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || !box.layout())
        return;
    label->setWordWrap(false);
    const int line = label->minimumSizeHint().width();
    const int rest = box.layout()->totalMinimumSize().width() - line; // icon, spacing, margins
    label->setMinimumWidth(std::min(line, WidestBox(*box.screen()) - rest));
}

int RunBox(QMessageBox::Icon icon, const std::string& title, const std::string& prompt,
           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, QString::fromStdString(title), QString::fromStdString(prompt), buttons);
    box.setTextFormat(Qt::PlainText); // file names may hold '<' or '&'
    box.setDefaultButton(defaultButton);
    KeepLineWhole(box);
    return box.exec();
}

} // namespace

void QtEventPump::pump() { QCoreApplication::processEvents(); }

void QtUiThread::post(std::function<void()> work)
{
    QMetaObject::invokeMethod(&receiver_, std::move(work), Qt::QueuedConnection);
}

bool QtMessageBoxes::askYesNo(const std::string& title, const std::string& prompt)
{
    return RunBox(QMessageBox::Warning, title, prompt, QMessageBox::Yes | QMessageBox::No,
                  QMessageBox::Yes) == QMessageBox::Yes;
}

void QtMessageBoxes::showError(const std::string& title, const std::string& prompt)
{
    RunBox(QMessageBox::Critical, title, prompt, QMessageBox::Ok, QMessageBox::Ok);
}

} // namespace tunelode::qt
