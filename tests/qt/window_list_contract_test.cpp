// The windows-and-lists contract on the Qt realisation, on the offscreen platform.
#include "platform/qt/list_table_view.h"
#include "platform/qt/qt_window_factory.h"
#include "tests/contract/window_list_contract.h"
#include "tests/qt/qt_test_support.h"

#include <QScreen>

#include <algorithm>
#include <cstdlib>

using namespace tunelode;

namespace {

// Uses EXPECT rather than ASSERT so that it can still return a value; a missing control fails the
// test and comes back as null.
QWidget* Control(platform::Window& window, const std::string& name)
{
    // dynamic_cast to a reference throws std::bad_cast if the window is not a QtWindow.
    QWidget* top = dynamic_cast<qt::QtWindow&>(window).widget();
    QWidget* control = top ? top->findChild<QWidget*>(QString::fromStdString(name)) : nullptr;
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// Dereferences the widget, so it needs a window whose widget still exists.
QWidget& TopLevel(platform::Window& window) { return *dynamic_cast<qt::QtWindow&>(window).widget(); }

qt::ListTableView& List(platform::Window& window, const std::string& name)
{
    // qobject_cast gives null when the control is not a ListTableView, and the reference is then
    // invalid.
    return *qobject_cast<qt::ListTableView*>(Control(window, name));
}

Qt::MouseButton QtButton(int button)
{
    // Any button value other than Left or Right maps to the middle button.
    switch (button) {
    case platform::MouseButton::Left: return Qt::LeftButton;
    case platform::MouseButton::Right: return Qt::RightButton;
    default: return Qt::MiddleButton;
    }
}

// The middle of a row's first cell, laid out below the first row.
QPoint RowPoint(qt::ListTableView& view, std::size_t row)
{
    // Assumes every row has the height of row 0 and the list is scrolled to the top. Row 3 lies at
    // row 0's centre plus 3 row heights.
    const QRect first = view.visualRect(view.model()->index(0, 0));
    return first.center() + QPoint(0, static_cast<int>(row) * first.height());
}

// Each field lets the shared contract checks act on or read a Qt window the way the platform
// itself would, without knowing Qt.
contract::WindowProbe Probe(qt::QtWindowFactory& windows)
{
    return {
        .windows = windows,
        .showActive =
            [](platform::Window& window) {
                window.show();
                // ASSERT stops only this lambda, not the calling check.
                ASSERT_TRUE(QTest::qWaitForWindowActive(&TopLevel(window)));
            },
        .waitUntil =
            [](const std::function<bool()>& condition, int limit) {
                QCoreApplication::processEvents(); // qWaitFor looks before it handles anything
                return QTest::qWaitFor(condition, limit);
            },
        .font =
            [](platform::Window& window, const std::string& name) {
                const QFont font = Control(window, name)->font();
                return contract::ShownFont{font.family().toStdString(), font.pointSizeF(), font.bold()};
            },
        .hasFocus = [](platform::Window& window,
                       const std::string& name) { return Control(window, name)->hasFocus(); },
        .pressTab = [](platform::Window&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); },
        .focus = [](platform::Window& window, const std::string& name) { Control(window, name)->setFocus(); },
        .pressKey =
            [](platform::Window&, rules::DialogKey key) {
                // Enter becomes Return; every other key becomes Escape.
                QTest::keyClick(QApplication::focusWidget(),
                                key == rules::DialogKey::Enter ? Qt::Key_Return : Qt::Key_Escape);
            },
        .shownRows =
            [](platform::Window& window, const std::string& name) {
                // The model's row count is taken as the number of rows shown.
                return static_cast<std::size_t>(List(window, name).model()->rowCount());
            },
        .shownSelection = [](platform::Window& window,
                             const std::string& name) -> std::optional<std::size_t> {
            // Reports the first selected row, or nullopt when nothing is selected.
            const QModelIndexList rows = List(window, name).selectionModel()->selectedRows();
            if (rows.isEmpty())
                return std::nullopt;
            return static_cast<std::size_t>(rows.first().row());
        },
        .click =
            [](platform::Window& window, const std::string& name, int button, std::size_t row) {
                qt::ListTableView& view = List(window, name);
                // Clicks go to the viewport, which is the part of the view that receives mouse
                // events.
                QTest::mouseClick(view.viewport(), QtButton(button), {}, RowPoint(view, row));
            },
        // Through the window, as the platform delivers it: Qt makes the
        // double click from two presses in time.
        .doubleClick =
            [](platform::Window& window, const std::string& name, int button, std::size_t row) {
                qt::ListTableView& view = List(window, name);
                // The point is mapped into the top-level widget, because the double click is sent
                // to its native window.
                const QPoint at = view.viewport()->mapTo(&TopLevel(window), RowPoint(view, row));
                QTest::mouseDClick(TopLevel(window).windowHandle(), QtButton(button), {}, at);
            },
        .offCentre =
            [](platform::Window& window) {
                const QPoint off = TopLevel(window).frameGeometry().center() -
                                   QGuiApplication::primaryScreen()->availableGeometry().center();
                // Reports the larger of the x and y offsets between the frame's centre and the
                // screen's available centre.
                return std::max(std::abs(off.x()), std::abs(off.y()));
            },
        .position =
            [](platform::Window& window) {
                // frameGeometry includes the window frame, matching how centring is measured.
                const QPoint at = TopLevel(window).frameGeometry().topLeft();
                return std::pair{at.x(), at.y()};
            },
        .moveBy = [](platform::Window& window, int dx,
                     int dy) { TopLevel(window).move(TopLevel(window).pos() + QPoint(dx, dy)); },
    };
}

// windows_ is declared before probe_ so that it is built first; probe_ keeps a reference to it.
class WindowListContract : public ::testing::Test {
protected:
    qt::QtWindowFactory windows_{standin::NoFiles()};
    contract::WindowProbe probe_ = Probe(windows_);
};

// Each test hands the probe to one shared contract check, which does all the acting and asserting.
TEST_F(WindowListContract, Fonts) { contract::CheckFonts(probe_); }
TEST_F(WindowListContract, TabOrder) { contract::CheckTabOrder(probe_); }
TEST_F(WindowListContract, DialogKeys) { contract::CheckDialogKeys(probe_); }
TEST_F(WindowListContract, DriveList) { contract::CheckDriveList(probe_); }
TEST_F(WindowListContract, Presses) { contract::CheckPresses(probe_); }
TEST_F(WindowListContract, DoubleClicks) { contract::CheckDoubleClicks(probe_); }
TEST_F(WindowListContract, RowBatches) { contract::CheckRowBatches(probe_); }
TEST_F(WindowListContract, Placement) { contract::CheckPlacement(probe_); }

} // namespace
