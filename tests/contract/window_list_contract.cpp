#include "tests/contract/window_list_contract.h"

#include "list/file_list.h"
#include "platform/list_view.h"
#include "tests/fakes/fake_services.h"
#include "tests/fakes/queued_ui_thread.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

namespace tunelode::contract {
namespace {

// How long a wait on a condition may take: ample on a loaded machine, and
// reached only when something is wrong.
constexpr int kLimit = 20'000; // milliseconds

using platform::ControlKind;
using platform::MouseButton;

// Labels and other controls in the default font, with only a size or only
// bold given, and with a family of their own.
platform::WindowLayout FontsDialog()
{
    auto label = [](const char* name, int top, platform::Font font) {
        return platform::ControlLayout{.name = name,
                                       .kind = ControlKind::Label,
                                       .left = 120,
                                       .top = top,
                                       .width = 4000,
                                       .height = 600,
                                       .text = name,
                                       .font = font};
    };
    return {
        .name = "Fonts",
        .title = "Fonts",
        .clientWidth = 4400,
        .clientHeight = 4200,
        .controls =
            {
                label("Plain", 120, {}),
                label("SizeOnly", 720, {.points = 14}),
                label("BoldOnly", 1320, {.bold = true}),
                label("Named", 1920, {.family = "Arial", .points = 11.25, .bold = true}),
                {.name = "cmdPlain",
                 .kind = ControlKind::PushButton,
                 .left = 120,
                 .top = 2640,
                 .width = 1215,
                 .height = 375,
                 .text = "Plain",
                 .tabIndex = 0},
                {.name = "Pattern",
                 .kind = ControlKind::ComboBox,
                 .left = 120,
                 .top = 3240,
                 .width = 2175,
                 .height = 315,
                 .text = "*.mp3",
                 .tabIndex = 1},
            },
    };
}

// Tab indexes out of layout order, two alike, a label, a hidden button and
// one that takes no focus.
platform::WindowLayout TabDialog()
{
    auto button = [](const char* name, int left, int tabIndex, bool visible = true) {
        return platform::ControlLayout{.name = name,
                                       .kind = ControlKind::PushButton,
                                       .left = left,
                                       .top = 1920,
                                       .width = 900,
                                       .height = 375,
                                       .text = name,
                                       .tabIndex = tabIndex,
                                       .visible = visible};
    };
    return {
        .name = "Tabs",
        .kind = platform::WindowKind::ToolDialog,
        .title = "Tabs",
        .clientWidth = 6000,
        .clientHeight = 2445,
        .controls =
            {
                {.name = "Label1",
                 .kind = ControlKind::Label,
                 .left = 120,
                 .top = 120,
                 .width = 4335,
                 .height = 255,
                 .text = "Pick one",
                 .tabIndex = 0},
                button("cmdHidden", 120, 1, false),
                {.name = "Drives",
                 .kind = ControlKind::DriveList,
                 .left = 960,
                 .top = 840,
                 .width = 2295,
                 .height = 315,
                 .tabIndex = 5},
                button("cmdGo", 1080, 6),
                button("cmdNoTab", 2040, -1),
                {.name = "Pattern",
                 .kind = ControlKind::ComboBox,
                 .left = 1320,
                 .top = 1320,
                 .width = 2175,
                 .height = 315,
                 .text = "*.mp3",
                 .tabIndex = 3,
                 .items = {"*.mp3", "*.wav"}},
                button("cmdStop", 3000, 5),
            },
    };
}

// A combo box, a drive list, a default button and another one.
platform::WindowLayout KeysDialog()
{
    auto button = [](const char* name, int left, int tabIndex, bool isDefault) {
        return platform::ControlLayout{.name = name,
                                       .kind = ControlKind::PushButton,
                                       .left = left,
                                       .top = 1920,
                                       .width = 1215,
                                       .height = 375,
                                       .text = name,
                                       .tabIndex = tabIndex,
                                       .isDefault = isDefault};
    };
    return {
        .name = "Keys",
        .kind = platform::WindowKind::ToolDialog,
        .title = "Keys",
        .clientWidth = 4680,
        .clientHeight = 2445,
        .controls =
            {
                {.name = "Drives",
                 .kind = ControlKind::DriveList,
                 .left = 960,
                 .top = 840,
                 .width = 2295,
                 .height = 315,
                 .tabIndex = 2},
                {.name = "Pattern",
                 .kind = ControlKind::ComboBox,
                 .left = 1320,
                 .top = 1320,
                 .width = 2175,
                 .height = 315,
                 .text = "*.mp3",
                 .tabIndex = 1,
                 .items = {"*.mp3", "*.wav"}},
                button("cmdGo", 1080, 3, true),
                button("cmdStop", 2400, 4, false),
            },
    };
}

platform::WindowLayout ListWindow()
{
    return {
        .name = "Lister",
        .kind = platform::WindowKind::Main,
        .title = "Lister",
        .clientWidth = 7965,
        .clientHeight = 5760,
        .controls =
            {
                {.name = "List",
                 .kind = ControlKind::ListView,
                 .width = 7965,
                 .height = 5760,
                 .tabIndex = 0,
                 .columns = {{.header = "Filename", .width = 3000},
                             {.header = "Path", .width = 3000},
                             {.header = "Size(Mb)", .width = 1440}}},
            },
    };
}

// A list window shown over a list of `rows` rows, all of them handed to the control.
class ShownList {
public:
    ShownList(const WindowProbe& probe, std::size_t rows)
        : probe_(probe), window_(probe.windows.create(ListWindow()))
    {
        view().setModel(list_);
        append(rows);
        probe_.showActive(*window_);
        EXPECT_TRUE(probe_.waitUntil([this] { return shownRows() == list_.rowCount(); }, kLimit));
    }

    void append(std::size_t rows)
    {
        for (std::size_t i = 0; i < rows; ++i) {
            const std::string name = "song" + std::to_string(list_.rowCount()) + ".mp3";
            list_.setSizeText(list_.addRow(name, name, 0), "1 Mb");
        }
    }

    platform::Window& window() { return *window_; }
    platform::ListView& view() { return window_->listView("List"); }
    list::FileList& list() { return list_; }
    std::size_t shownRows() { return probe_.shownRows(*window_, "List"); }
    std::optional<std::size_t> shownSelection() { return probe_.shownSelection(*window_, "List"); }

private:
    const WindowProbe& probe_;
    fakes::FakeCollator collator_;
    fakes::QueuedUiThread uiThread_;
    list::FileList list_{collator_, uiThread_}; // outlives the window, as the main window's list does
    std::unique_ptr<platform::Window> window_;
};

// What the list's mouse-down handler was given, and the selection then.
struct Press {
    int button;
    std::optional<std::size_t> rowUnder;
    std::optional<std::size_t> selected;
    std::optional<std::size_t> shown; // the selection the control showed before the handler returned

    bool operator==(const Press&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Press& p)
    {
        auto row = [&](const std::optional<std::size_t>& r) -> std::ostream& {
            return r ? out << *r : out << "none";
        };
        out << "button " << p.button << ", row ";
        row(p.rowUnder) << ", selected ";
        row(p.selected) << ", shown ";
        return row(p.shown);
    }
};

// Records every press; with `selectOnRightPress` the handler also selects the
// row under a right press, as the main window does before its menu opens.
void RecordPresses(const WindowProbe& probe, ShownList& shown, std::vector<Press>& presses,
                   bool selectOnRightPress = false)
{
    shown.view().onMouseDown(
        [&probe, &shown, &presses, selectOnRightPress](int button, std::optional<std::size_t> rowUnder) {
            const std::optional<std::size_t> selected = shown.list().selectedPosition();
            if (selectOnRightPress && button == MouseButton::Right && rowUnder)
                shown.list().select(rowUnder);
            presses.push_back({button, rowUnder, selected, probe.shownSelection(shown.window(), "List")});
        });
}

} // namespace

void CheckFonts(const WindowProbe& probe)
{
    const auto window = probe.windows.create(FontsDialog());
    const ShownFont plain = probe.font(*window, "Plain");
    EXPECT_FALSE(plain.family.empty());

    struct Case {
        const char* control;
        std::string family; // empty: the dialog font's, as the plain label has it
        double points;
        bool bold;
    };
    const Case cases[] = {
        {"Plain", "", 8, false},         // the layouts are measured for 8 points
        {"cmdPlain", "", 8, false},      //
        {"Pattern", "", 8, false},       //
        {"SizeOnly", "", 14, false},     // a size without a family is honoured
        {"BoldOnly", "", 8, true},       // and so is bold
        {"Named", "Arial", 11.25, true}, //
    };
    for (const Case& c : cases) {
        const ShownFont font = probe.font(*window, c.control);
        EXPECT_EQ(font.family, c.family.empty() ? plain.family : c.family) << c.control;
        // Within a pixel's height at the screen's resolution: a font has whole pixels.
        EXPECT_NEAR(font.points, c.points, 0.5) << c.control;
        EXPECT_EQ(font.bold, c.bold) << c.control;
    }
}

void CheckTabOrder(const WindowProbe& probe)
{
    const auto window = probe.windows.create(TabDialog());
    window->driveList("Drives").setEntries({"c: [/]"}, 0);
    probe.showActive(*window);
    // Ascending tab index, layout order among equal ones; round again after the last.
    const char* order[] = {"Pattern", "Drives", "cmdStop", "cmdGo", "Pattern", "Drives"};
    const char* never[] = {"cmdHidden", "cmdNoTab"};
    for (const char* name : order) {
        EXPECT_TRUE(probe.hasFocus(*window, name)) << name;
        for (const char* other : never)
            EXPECT_FALSE(probe.hasFocus(*window, other)) << "before " << name;
        probe.pressTab(*window);
    }
}

void CheckDialogKeys(const WindowProbe& probe)
{
    using rules::DialogKey;
    struct Case {
        const char* focus;
        DialogKey key;
        int go, stop; // presses of the default button and of the other one
    };
    const Case cases[] = {
        {"Pattern", DialogKey::Enter, 1, 0},  // the default button
        {"Drives", DialogKey::Enter, 1, 0},   //
        {"cmdGo", DialogKey::Enter, 1, 0},    //
        {"cmdStop", DialogKey::Enter, 0, 1},  // the focused button
        {"Pattern", DialogKey::Escape, 0, 0}, // nothing, and the dialog stays
        {"Drives", DialogKey::Escape, 0, 0},  //
        {"cmdStop", DialogKey::Escape, 0, 0}, //
    };
    for (const Case& c : cases) {
        const char* key = c.key == DialogKey::Enter ? "Enter" : "Escape";
        const auto window = probe.windows.create(KeysDialog());
        window->driveList("Drives").setEntries({"c: [/]", "d: [/home]"}, 0);
        int go = 0, stop = 0, closeRequests = 0;
        window->button("cmdGo").onClick([&go] { ++go; });
        window->button("cmdStop").onClick([&stop] { ++stop; });
        window->onCloseRequest([&closeRequests] { ++closeRequests; });
        probe.showActive(*window);
        probe.focus(*window, c.focus);
        ASSERT_TRUE(probe.hasFocus(*window, c.focus)) << c.focus;
        probe.pressKey(*window, c.key);
        EXPECT_EQ(go, c.go) << key << " on " << c.focus;
        EXPECT_EQ(stop, c.stop) << key << " on " << c.focus;
        EXPECT_EQ(closeRequests, 0) << key << " on " << c.focus;
        EXPECT_TRUE(window->isVisible()) << key << " on " << c.focus;
        EXPECT_EQ(window->driveList("Drives").currentText(), "c: [/]") << key << " on " << c.focus;
    }
}

void CheckDriveList(const WindowProbe& probe)
{
    const auto window = probe.windows.create(TabDialog());
    platform::DriveList& drives = window->driveList("Drives");
    const std::vector<std::string> entries = {"c: [/]", "d: [/home]", "e: [/media/usb]"};
    struct Case {
        std::vector<std::string> entries;
        std::size_t current;
        std::string shown;
    };
    const Case cases[] = {
        {entries, 1, "d: [/home]"},
        {entries, 2, "e: [/media/usb]"},
        {entries, 3, "c: [/]"}, // past the entries: the first, so a drive is always chosen
        {entries, static_cast<std::size_t>(-1), "c: [/]"},
        {{"z: [/mnt]"}, 0, "z: [/mnt]"}, // the earlier entries are gone
        {{}, 0, ""},
    };
    for (const Case& c : cases) {
        drives.setEntries(c.entries, c.current);
        EXPECT_EQ(drives.currentText(), c.shown) << c.current << " of " << c.entries.size();
    }
}

void CheckPresses(const WindowProbe& probe)
{
    struct Case {
        const char* what;
        int button;
        std::size_t row;
        bool programSelects; // the handler selects the row under a right press, as the main window does
        std::optional<std::size_t> rowUnder, selectedThen, shownThen, selectedAfter;
    };
    constexpr std::size_t kBelow = 12; // below the six rows, within the list
    const std::optional<std::size_t> none;
    // Row 1 is selected before each press.
    const Case cases[] = {
        {"a left press selects its row first", MouseButton::Left, 2, false, 2, 2, 2, 2},
        {"a right press leaves the selection to the program", MouseButton::Right, 4, false, 4, 1, 1, 1},
        {"so does a middle press", MouseButton::Middle, 3, false, 3, 1, 1, 1},
        {"a press below the rows has no row", MouseButton::Right, kBelow, false, none, 1, 1, 1},
        {"the row the program selects shows at once", MouseButton::Right, 4, true, 4, 1, 4, 4},
    };
    for (const Case& c : cases) {
        ShownList shown(probe, 6);
        shown.list().select(1);
        std::vector<Press> presses;
        RecordPresses(probe, shown, presses, c.programSelects);
        probe.click(shown.window(), "List", c.button, c.row);
        EXPECT_EQ(presses, (std::vector<Press>{{c.button, c.rowUnder, c.selectedThen, c.shownThen}}))
            << c.what;
        EXPECT_EQ(shown.list().selectedPosition(), c.selectedAfter) << c.what;
        EXPECT_EQ(shown.shownSelection(), c.selectedAfter) << c.what;
    }
}

void CheckDoubleClicks(const WindowProbe& probe)
{
    // The second press of a double click is a press too, of any button.
    struct Case {
        int button;
        std::size_t row;
        std::optional<std::size_t> selectedThen;
    };
    const Case cases[] = {{MouseButton::Left, 2, 2}, {MouseButton::Right, 3, 1}};
    for (const Case& c : cases) {
        ShownList shown(probe, 6);
        shown.list().select(1);
        std::vector<Press> presses;
        RecordPresses(probe, shown, presses);
        probe.doubleClick(shown.window(), "List", c.button, c.row);
        const Press press{c.button, c.row, c.selectedThen, c.selectedThen};
        EXPECT_EQ(presses, (std::vector<Press>{press, press})) << "button " << c.button;
    }
}

void CheckRowBatches(const WindowProbe& probe)
{
    ShownList shown(probe, 0);
    shown.append(3);
    EXPECT_EQ(shown.shownRows(), 0u) << "appended rows wait for the next batch";
    EXPECT_TRUE(probe.waitUntil([&shown] { return shown.shownRows() == 3u; }, kLimit))
        << "and reach the control by themselves";

    // Rows still waiting reach the control before user input and before a
    // selection, so that what the user acts on is what the list holds.
    std::vector<Press> presses;
    RecordPresses(probe, shown, presses);
    shown.append(2);
    probe.click(shown.window(), "List", MouseButton::Left, 4);
    EXPECT_EQ(presses, (std::vector<Press>{{MouseButton::Left, 4, 4, 4}}));
    EXPECT_EQ(shown.shownRows(), 5u);

    shown.append(1);
    shown.list().select(5);
    EXPECT_EQ(shown.shownRows(), 6u);
    EXPECT_EQ(shown.shownSelection(), std::optional<std::size_t>(5));

    // A removal while rows wait: the control holds the list's rows at once.
    shown.append(2);
    shown.list().removeAt(0);
    EXPECT_EQ(shown.shownRows(), 7u);
    EXPECT_EQ(shown.shownSelection(), std::optional<std::size_t>(4));
}

void CheckPlacement(const WindowProbe& probe)
{
    // Every window opens centred on the screen when it is made, frame and
    // all. Shown again, it stays where the user moved it; a dialog made
    // again opens centred again.
    const auto centred = [&probe](platform::Window& window) {
        window.show();
        return probe.waitUntil([&] { return probe.offCentre(window) <= 2; }, kLimit);
    };
    for (const platform::WindowLayout& layout : {TabDialog(), ListWindow()}) {
        SCOPED_TRACE(layout.name);
        const auto window = probe.windows.create(layout);
        EXPECT_TRUE(centred(*window)) << probe.offCentre(*window);

        probe.moveBy(*window, -90, 70);
        const std::pair<int, int> moved = probe.position(*window);
        window->hide();
        {
            SCOPED_TRACE("shown again");
            window->show();
            probe.waitUntil([] { return true; }, 0);
            EXPECT_EQ(probe.position(*window), moved);
        }

        SCOPED_TRACE("made again");
        const auto again = probe.windows.create(layout);
        EXPECT_TRUE(centred(*again)) << probe.offCentre(*again);
    }
}

} // namespace tunelode::contract
