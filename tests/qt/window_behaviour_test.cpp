// Keyboard, closing, modal loops, cursor and the context menu of a built window.
#include "tests/qt/qt_test_support.h"
#include "tests/qt/window_layouts.h"

#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

using namespace tunelode;
using standin::Child;

namespace {

// Counts how often each handler fired. CountClicks' lambdas hold references to it, so it must live
// as long as the window can call them.
struct Clicks {
    int go = 0;
    int stop = 0;
    int closeRequests = 0;
};

// Captures clicks by reference. A window that fires a handler after clicks is gone would touch
// freed memory, so each test keeps both in the same scope.
void CountClicks(qt::QtWindow& window, Clicks& clicks)
{
    window.button("cmdGo").onClick([&] { ++clicks.go; });
    window.button("cmdStop").onClick([&] { ++clicks.stop; });
    window.onCloseRequest([&] { ++clicks.closeRequests; });
}

} // namespace

// In the chooser layout Label1 (index 0) takes no focus, so Pattern (3) comes first, then Drives
// (4), cmdGo (6) and cmdStop (7). The fifth entry checks that Tab wraps from cmdStop back to
// Pattern.
TEST(QtWindowKeyboard, FocusStartsOnTheLowestFocusableTabIndexAndFollowsTheOrder)
{
    qt::QtWindow window(standin::ChooserDialog(), standin::NoFiles());
    standin::ShowActive(window);
    const char* order[] = {"Pattern", "Drives", "cmdGo", "cmdStop", "Pattern"};
    for (const char* name : order) {
        EXPECT_TRUE(Child<QWidget>(window, name)->hasFocus()) << name;
        // The key goes to whatever holds focus now, because focus moves on each step.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST(QtWindowClosing, TheCloseBoxAsksTheHandlerAndTheWindowStays)
{
    qt::QtWindow window(standin::ChooserDialog(), standin::NoFiles());
    Clicks clicks;
    CountClicks(window, clicks);
    standin::ShowActive(window);
    // Returns false because the close event is ignored: the request reaches the handler once and
    // the window stays shown.
    EXPECT_FALSE(window.widget()->close()); // what the close box and Alt+F4 send
    EXPECT_EQ(clicks.closeRequests, 1);
    EXPECT_TRUE(window.isVisible());
}

TEST(QtWindowClosing, ShowModalReturnsWhenAHandlerClosesAndTheWindowGoesInert)
{
    qt::QtWindow window(standin::ChooserDialog(), standin::NoFiles());
    // The handler closes the window from inside showModal's own loop, which must then return.
    window.button("cmdGo").onClick([&] { window.close(); });
    QPointer<QWidget> widget = window.widget();
    bool wasModal = false;
    standin::WhenModal([&] {
        wasModal = QApplication::activeModalWidget() == widget;
        ASSERT_TRUE(QTest::qWaitForWindowActive(widget));
        // cmdGo is the layout's default button, so Return on the focused control runs its click
        // handler, which closes the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    window.showModal();

    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(window.isVisible());
    // The widget is expected to go by deferred deletion, so pending DeferredDelete events are run
    // before the QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(widget.isNull());
    // Every call after close does nothing.
    window.label("Label1").setText("late");
    EXPECT_EQ(window.label("Label1").text(), "");
    EXPECT_EQ(window.comboBox("Pattern").text(), "");
    window.setTitle("late");
    window.show();
    window.setBusyCursor(true);
    EXPECT_FALSE(window.isVisible());
    // Would hang the test if a closed window entered a modal loop again.
    window.showModal(); // returns at once
}

TEST(QtWindowClosing, ClosingEndsPlaybackAndLeavesThePlayerInert)
{
    qt::QtWindow window(standin::PanelDialog(), standin::NoFiles());
    window.mediaPlayer("Player").setFileName({{"c: [/]", "/"}, "no/such/file.mp3"});
    window.close();
    // An empty name after close shows the player was released along with the window.
    EXPECT_EQ(window.mediaPlayer("Player").fileName().below, "");
}

TEST(QtWindowCursor, BusyCursorIsTheHourglassOnThatWindow)
{
    qt::QtWindow window(standin::ChooserDialog(), standin::NoFiles());
    window.setBusyCursor(true);
    // WA_SetCursor shows the cursor was set on this widget, not as an application-wide override.
    EXPECT_TRUE(window.widget()->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(window.widget()->cursor().shape(), Qt::WaitCursor);
    window.setBusyCursor(false);
    EXPECT_EQ(window.widget()->cursor().shape(), Qt::ArrowCursor);
}

namespace {

// Opens the window's context menu and lets `choose` act on it; returns the
// handlers that ran, in order. A handler runs only once the menu has gone.
std::vector<std::string> RunContextMenu(qt::QtWindow& window, std::function<void(QMenu&)> choose)
{
    std::vector<std::string> ran;
    for (const char* item : {"mnuOne", "mnuTwo"}) {
        window.onMenuItem(item, [&ran, item] {
            // A handler that finds a popup still open would mean it ran while the menu was
            // showing.
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            ran.emplace_back(item);
        });
    }
    standin::WhenModal([choose] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        choose(*menu);
    });
    // ran is read only after this returns, so the chosen handler must have run by then.
    window.showContextMenu();
    return ran;
}

// Matches the displayed text exactly, so "One & only" must be looked up as "One && only". Returns
// null when no action matches.
QAction* ActionNamed(QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

TEST(QtWindowContextMenu, ShowsTheItemsAtThePointerAndRunsTheChosenOneAfterClosing)
{
    qt::QtWindow window(standin::ListWindow(), standin::NoFiles());
    standin::ShowActive(window);
    // Putting the pointer at the window's centre gives a known point to compare the menu's
    // position against.
    const QPoint pointer = window.widget()->geometry().center();
    QCursor::setPos(pointer);

    QStringList shown;
    QPoint menuAt;
    auto ran = RunContextMenu(window, [&](QMenu& menu) {
        menuAt = menu.pos();
        for (QAction* action : menu.actions())
            shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(ActionNamed(menu, "Two")).center());
    });
    EXPECT_EQ(ran, std::vector<std::string>{"mnuTwo"});
    // The menu's top-left corner must sit exactly at the pointer.
    EXPECT_EQ(menuAt, pointer);
    // Ampersands are doubled so that they show as written and mark no access key.
    EXPECT_EQ(shown, QStringList({"One && only", "Two", "-", "Cancel"}));
}

TEST(QtWindowContextMenu, CancelAndDismissingRunNothing)
{
    qt::QtWindow window(standin::ListWindow(), standin::NoFiles());
    standin::ShowActive(window);
    auto cancel = RunContextMenu(window, [](QMenu& menu) {
        // mnuCancel has no handler of its own, so the check is that choosing it fires neither
        // mnuOne nor mnuTwo.
        QTest::mouseClick(&menu, Qt::LeftButton, {},
                          menu.actionGeometry(ActionNamed(menu, "Cancel")).center());
    });
    EXPECT_TRUE(cancel.empty());
    // Escape closes the menu without choosing any item.
    auto dismiss = RunContextMenu(window, [](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_Escape); });
    EXPECT_TRUE(dismiss.empty());
}
