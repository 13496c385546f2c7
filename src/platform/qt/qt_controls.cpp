/*
 * Adapts the platform label, button, combo box and drive list to Qt widgets held through QPointer.
 * Each setter and getter checks that pointer first, so once its widget is destroyed it does
 * nothing or returns an empty string.
 */
#include "platform/qt/qt_controls.h"

namespace tunelode::qt {

QtLabel::QtLabel(QLabel* label) : label_(label) {}

void QtLabel::setText(const std::string& text)
{
    if (!label_)
        return;
    label_->setText(QString::fromStdString(text));
}

std::string QtLabel::text() const { return label_ ? label_->text().toStdString() : std::string(); }

QtPushButton::QtPushButton(QPushButton* button) : button_(button)
{
    // The button is the connection's context, so the connection ends when the button is destroyed.
    // The handler is read at click time, so an onClick made later still takes effect.
    QObject::connect(button, &QPushButton::clicked, button, [this] {
        // A copy: the handler may close the window and so destroy this adapter's owner.
        auto handler = handler_;
        if (handler)
            handler();
    });
}

void QtPushButton::onClick(std::function<void()> handler) { handler_ = std::move(handler); }

QtComboBox::QtComboBox(QComboBox* box) : box_(box) {}

std::string QtComboBox::text() const { return box_ ? box_->currentText().toStdString() : std::string(); }

void QtComboBox::setText(const std::string& text)
{
    if (box_)
        box_->setEditText(QString::fromStdString(text));
}

QtDriveList::QtDriveList(QComboBox* box) : box_(box) {}

void QtDriveList::showEntries(const std::vector<std::string>& entries, std::size_t current)
{
    if (!box_)
        return;
    // The box is cleared first so that it holds exactly these entries, in order, and `current`
    // indexes into them.
    box_->clear();
    for (const auto& entry : entries)
        box_->addItem(QString::fromStdString(entry));
    box_->setCurrentIndex(static_cast<int>(current));
}

std::string QtDriveList::currentText() const
{
    return box_ ? box_->currentText().toStdString() : std::string();
}

} // namespace tunelode::qt
