/*
 * Each question or error builds a modal QMessageBox, runs it to completion and maps the pressed
 * button to the result.
 */
#include "platform/qt/qt_message_boxes.h"

#include <QMessageBox>

namespace tunelode::qt {

namespace {

int runBox(QMessageBox::Icon icon, const std::string& title, const std::string& prompt,
           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, QString::fromStdString(title), QString::fromStdString(prompt), buttons);
    // Plain text keeps such characters from being read as rich text.
    box.setTextFormat(Qt::PlainText); // file names may hold '<' or '&'
    box.setDefaultButton(defaultButton);
    return box.exec();
}

} // namespace

bool QtMessageBoxes::askYesNo(const std::string& title, const std::string& prompt)
{
    // Yes is the default button, so Enter answers yes; any other answer gives false.
    return runBox(QMessageBox::Warning, title, prompt, QMessageBox::Yes | QMessageBox::No,
                  QMessageBox::Yes) == QMessageBox::Yes;
}

void QtMessageBoxes::showError(const std::string& title, const std::string& prompt)
{
    runBox(QMessageBox::Critical, title, prompt, QMessageBox::Ok, QMessageBox::Ok);
}

} // namespace tunelode::qt
