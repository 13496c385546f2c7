// What screen readers are told about the program's windows, read through
// Qt's accessibility interface as an assistive technology reads it.
#include "actions/about_layout.h"
#include "actions/play_file_layout.h"
#include "app/main_layout.h"
#include "scan/scan_drive_layout.h"
#include "tests/qt/qt_test_support.h"

#include <QAccessible>
#include <QLabel>

using namespace tunelode;
using standin::Child;

namespace {

// Records a test failure when Qt exposes no interface for object, but still returns the null so
// that callers can stop with their own ASSERT.
QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(found, nullptr);
    return found;
}

} // namespace

TEST(Accessibility, WindowsAreAFrameAndDialogsNamedByTheirTitles)
{
    struct Case {
        const platform::WindowLayout& layout;
        QAccessible::Role role;
    };
    // The main window must report the Window role and every other layout the Dialog role, each
    // with the layout's title as its accessible name.
    const Case cases[] = {{app::MainLayout(), QAccessible::Window},
                          {scan::ScanDriveLayout(), QAccessible::Dialog},
                          {actions::PlayFileLayout(), QAccessible::Dialog},
                          {actions::AboutLayout(), QAccessible::Dialog}};
    for (const auto& c : cases) {
        qt::QtWindow window(c.layout, standin::NoFiles());
        QAccessibleInterface* accessible = Accessible(window.widget());
        ASSERT_NE(accessible, nullptr) << c.layout.name;
        EXPECT_EQ(accessible->role(), c.role) << c.layout.name;
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), c.layout.title) << c.layout.name;
    }
}

TEST(Accessibility, ControlsAreNamedByTheirLabelsAndTheListByWhatItHolds)
{
    qt::QtWindow dialog(scan::ScanDriveLayout(), standin::NoFiles());
    // The pattern text is set first so that the later Value check can tell the typed text apart
    // from the accessible name.
    dialog.comboBox("Pattern").setText("*.wav");
    const struct {
        const char* control;
        const char* label;
        const char* name;
    } named[] = {{"Drives", "Label3", "Drive letter:"}, {"Pattern", "Label4", "Search pattern:"}};
    for (const auto& c : named) {
        QWidget* control = Child<QWidget>(dialog, c.control);
        QAccessibleInterface* accessible = Accessible(control);
        ASSERT_NE(accessible, nullptr) << c.control;
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(c.name)) << c.control;
        // The label is related to the control it names, as at-spi's "labelled by".
        const auto relations = accessible->relations(QAccessible::Label);
        // Exactly one label relation is expected, so a second label pointing at the control would
        // also fail.
        ASSERT_EQ(relations.size(), 1) << c.control;
        EXPECT_EQ(relations.front().first->object(), Child<QLabel>(dialog, c.label)) << c.control;
        // This checks the widget-side link too: the label's buddy must be the same control the
        // relation names.
        EXPECT_EQ(Child<QLabel>(dialog, c.label)->buddy(), control) << c.control;
    }
    // The value stays the value: the pattern typed, not the name.
    EXPECT_EQ(Accessible(Child<QWidget>(dialog, "Pattern"))->text(QAccessible::Value),
              QStringLiteral("*.wav"));

    // The file list lives on the main window, so a second window is built for it. Its expected
    // name describes what the list holds rather than a label's text.
    qt::QtWindow main(app::MainLayout(), standin::NoFiles());
    QAccessibleInterface* list = Accessible(Child<QWidget>(main, "ListView1"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Files found"));
}
