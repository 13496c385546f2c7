// Message boxes, the event pump, the interface thread and the display check.
#include "platform/qt/display_check.h"
#include "platform/qt/qt_ui_services.h"
#include "tests/contract/ui_thread_contract.h"
#include "tests/qt/qt_test_support.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <map>

using namespace tunelode;

namespace {

// Answers the message box the code under test opens, after checking it.
void AnswerBox(std::function<void(QMessageBox&)> check, std::function<void(QMessageBox&)> answer)
{
    // This is queued through WhenModal, so it must be set up before the call that opens the box.
    // The zero timer then fires inside that box's modal loop, where the box is the active modal
    // widget.
    standin::WhenModal([=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Waiting for activation keeps key clicks from reaching a window that does not yet have
        // focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        check(*box);
        answer(*box);
    });
}

} // namespace

TEST(QtMessageBoxes, AskYesNoShowsAWarningWithYesAsDefault)
{
    // The prompt holds <, > and &, so the text and PlainText checks show that markup-like text
    // appears exactly as written.
    const std::string prompt = "Are you sure you want to delete 'a<b>&c.mp3' ?";
    auto check = [&](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Delete file?");
        EXPECT_EQ(box.text().toStdString(), prompt);
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Yes));
    };
    struct Case {
        const char* how;
        std::function<void(QMessageBox&)> answer;
        bool expected;
    };
    // Enter must answer Yes, which holds only while Yes is the default button. AnswerBox is called
    // again for each case because a queued single shot runs once.
    const Case cases[] = {
        {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, true},
        {"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, false},
        {"Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, true},
    };
    qt::QtMessageBoxes boxes;
    for (const auto& c : cases) {
        AnswerBox(check, c.answer);
        EXPECT_EQ(boxes.askYesNo("Delete file?", prompt), c.expected) << c.how;
    }
}

TEST(QtMessageBoxes, ShowErrorShowsTheErrorIconAndOk)
{
    // shown proves the check ran at all. Expectations inside a callback that is never called
    // cannot fail.
    bool shown = false;
    AnswerBox(
        [&](QMessageBox& box) {
            shown = true;
            EXPECT_EQ(box.windowTitle(), "Error!");
            EXPECT_EQ(box.text(), "An error occured while trying to delete the file C:\\x.mp3");
            EXPECT_EQ(box.icon(), QMessageBox::Critical);
            EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        },
        [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
    qt::QtMessageBoxes().showError("Error!", "An error occured while trying to delete the file C:\\x.mp3");
    EXPECT_TRUE(shown);
}

// Qt wraps a long text at every break it allows, inside a path too: the path
// stays on one line as long as the box can grow to hold it, and the text
// stays exactly as given.
TEST(QtMessageBoxes, LongPathStaysOnOneLine)
{
    const std::string prompt = "An error occured while trying to delete the file "
                               "E:\\Music\\Collection\\Various Artists\\Greatest Hits\\01 - Track.mp3";
    int lines = 0;
    AnswerBox(
        [&](QMessageBox& box) {
            EXPECT_EQ(box.text().toStdString(), prompt);
            const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            // This guard fails the test if the text is short enough that Qt would not wrap it
            // anyway, since one line would then prove nothing.
            ASSERT_GT(label->fontMetrics().horizontalAdvance(box.text()), box.screen()->size().width() / 2)
                << "the text must be one Qt would wrap";
            // Lines are counted as the label's height in whole line spacings. For example, a
            // 40-pixel label with a 17-pixel spacing counts as 2.
            lines = label->height() / label->fontMetrics().lineSpacing();
            // The box may widen to hold the path, but it must still fit the screen's available
            // width.
            EXPECT_LE(box.frameGeometry().width(), box.screen()->availableGeometry().width());
        },
        [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
    qt::QtMessageBoxes().showError("Error!", prompt);
    EXPECT_EQ(lines, 1);
}

TEST(QtEventPump, HandlesThePendingEventsAtEveryCall)
{
    qt::QtEventPump pump;
    int handled = 0;
    // A zero-delay single shot is pending until events are handled, so each pump() must run the
    // one queued just before it.
    QTimer::singleShot(0, qApp, [&] { ++handled; });
    pump.pump();
    EXPECT_EQ(handled, 1);
    QTimer::singleShot(0, qApp, [&] { ++handled; });
    pump.pump();
    EXPECT_EQ(handled, 2);
}

TEST(QtUiThread, PassesTheInterfaceThreadContract)
{
    // The contract gets a factory for fresh threads and a function that handles the pending events
    // on this thread.
    contract::CheckUiThread([] { return std::make_unique<qt::QtUiThread>(); },
                            [] { qt::QtEventPump().pump(); });
}

TEST(DisplayCheck, JudgesTheEnvironment)
{
    struct Case {
        const char* platform;
        const char* display;
        const char* wayland;
        bool available;
    };
    // With no platform set, an unset or empty DISPLAY and WAYLAND_DISPLAY means no display, while
    // offscreen needs neither. wayland fails with only DISPLAY set, but wayland;xcb succeeds.
    // xcb:nograb behaves like xcb.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, false},
        {nullptr, "", "", false},
        {nullptr, ":0", nullptr, true},
        {nullptr, nullptr, "wayland-0", true},
        {"", ":0", nullptr, true},
        {"offscreen", nullptr, nullptr, true},
        {"xcb", nullptr, "wayland-0", false},
        {"xcb", ":1", nullptr, true},
        {"wayland", ":0", nullptr, false},
        {"wayland;xcb", ":0", nullptr, true},
        {"xcb:nograb", ":0", nullptr, true},
    };
    for (const auto& c : cases) {
        const std::map<std::string, const char*> environment{
            {"QT_QPA_PLATFORM", c.platform}, {"DISPLAY", c.display}, {"WAYLAND_DISPLAY", c.wayland}};
        // This lookup replaces reading the real environment. An absent name and a null-valued
        // entry both return null, which the check must treat as unset.
        const bool available = qt::DisplayAvailable([&](const char* name) -> const char* {
            const auto found = environment.find(name);
            return found == environment.end() ? nullptr : found->second;
        });
        EXPECT_EQ(available, c.available)
            << (c.platform ? c.platform : "(unset)") << " DISPLAY=" << (c.display ? c.display : "(unset)");
    }
}
