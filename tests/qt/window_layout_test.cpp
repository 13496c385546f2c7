// Windows built from layout data: pixels, texts, kinds, placement, icon.
#include "platform/qt/qt_window_factory.h"
#include "platform/qt/twips.h"
#include "rules/label_rules.h"
#include "scan/scan_drive_layout.h"
#include "tests/qt/qt_test_support.h"
#include "tests/qt/window_layouts.h"

#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSet>

using namespace tunelode;
using standin::Child;

TEST(Twips, ConvertAtTheLogicalDpi)
{
    struct Case {
        double dpi;
        int twips;
        int pixels;
    };
    const Case cases[] = {{96, 15, 1}, {96, 1440, 96}, {96, 4680, 312},  {96, 2445, 163},
                          {96, 7, 0},  {96, 8, 1},     {120, 1440, 120}, {144, 4680, 468}};
    for (const auto& c : cases) {
        const qt::Twips twips(c.dpi, c.dpi);
        EXPECT_EQ(twips.toPixelsX(c.twips), c.pixels) << c.dpi << " dpi, " << c.twips << " twips";
        EXPECT_EQ(twips.toPixelsY(c.twips), c.pixels) << c.dpi << " dpi, " << c.twips << " twips";
    }
    // The reverse direction: 312 pixels × 1440 / 96 = 4680.
    EXPECT_EQ(qt::Twips(96, 96).toTwipsX(312), 4680);
    // Only the second, vertical dpi is used: 384 × 1440 / 96 = 5760. Using 120 dpi would give
    // 4608.
    EXPECT_EQ(qt::Twips(120, 96).toTwipsY(384), 5760);
}

TEST(QtWindowLayout, PlacesEveryControlInPixelsWithItsTexts)
{
    const auto layout = standin::ChooserDialog();
    qt::QtWindow window(layout, standin::NoFiles());
    // Default-constructed, so the expected pixels come from the same conversion the window is
    // expected to use.
    const qt::Twips twips;
    for (const auto& control : layout.controls) {
        auto* widget = Child<QWidget>(window, control.name.c_str());
        ASSERT_NE(widget, nullptr);
        // The one label holds one line: its box spans its reach.
        const bool label = control.kind == platform::ControlKind::Label;
        // A label's box is sized by LabelReach, not by its stored width. For Label1 that replaces
        // 4335 twips.
        const int width = label ? rules::LabelReach(layout, control) : control.width;
        EXPECT_EQ(widget->geometry(), twips.toPixels(control.left, control.top, width, control.height))
            << control.name;
    }
    // The client area is 4680 × 2445 twips, which is 312 × 163 pixels at 96 dpi.
    EXPECT_EQ(window.widget()->size(), QSize(twips.toPixelsX(4680), twips.toPixelsY(2445)));
    EXPECT_EQ(window.innerWidthTwips(), 4680);
    EXPECT_EQ(window.innerHeightTwips(), 2445);

    EXPECT_EQ(window.title(), "Choose & go");
    EXPECT_EQ(Child<QLabel>(window, "Label1")->text(), "Pick <one> & go");
    // Plain text, so "<one>" is not read as markup.
    EXPECT_EQ(Child<QLabel>(window, "Label1")->textFormat(), Qt::PlainText);
    EXPECT_EQ(window.label("Label1").text(), "Pick <one> & go");
    EXPECT_EQ(Child<QPushButton>(window, "cmdGo")->text(), "Go!");

    auto* pattern = Child<QComboBox>(window, "Pattern");
    EXPECT_TRUE(pattern->isEditable());
    EXPECT_EQ(pattern->count(), 3);
    EXPECT_EQ(pattern->itemText(2), "*.mid");
    // The combo starts with the layout's text, not simply its first item, although both are
    // "*.mp3" here.
    EXPECT_EQ(window.comboBox("Pattern").text(), "*.mp3");
    window.comboBox("Pattern").setText("*.ogg");
    EXPECT_EQ(pattern->currentText(), "*.ogg");
    EXPECT_EQ(pattern->count(), 3); // typing never adds to the list

    EXPECT_FALSE(Child<QComboBox>(window, "Drives")->isEditable());
    // Index 1 selects the second entry.
    window.driveList("Drives").setEntries({"c: [/]", "d: [/home]", "e: [/media/usb]"}, 1);
    EXPECT_EQ(window.driveList("Drives").currentText(), "d: [/home]");
}

TEST(QtWindowLayout, DrawsLinesAndFontsAndHoldsAnInvisiblePlayer)
{
    qt::QtWindow window(standin::PanelDialog(), standin::NoFiles());
    const qt::Twips twips;
    const QPoint from(twips.toPixelsX(120), twips.toPixelsY(2040));
    // The line is one pixel high although its height is 0 twips, and one pixel longer than its
    // 6240-twip width: 417 pixels at 96 dpi.
    EXPECT_EQ(Child<QWidget>(window, "Line1")->geometry(), QRect(from, QSize(twips.toPixelsX(6240) + 1, 1)));

    const QFont font = Child<QLabel>(window, "Title")->font();
    EXPECT_TRUE(font.bold());
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 11.25);

    EXPECT_EQ(window.widget()->findChild<QWidget*>("Player"), nullptr); // no widget of its own
    window.mediaPlayer("Player").setFileName({{"c: [/]", "/"}, "no/such/file.mp3"});
    EXPECT_EQ(window.mediaPlayer("Player").fileName().below, "no/such/file.mp3");
}

TEST(QtWindowLayout, LabelsShareTheDialogFontAndRunOnToTheirReach)
{
    // Uses the program's real scan layout, not a test layout, so every label there is checked.
    const platform::WindowLayout& layout = scan::ScanDriveLayout();
    qt::QtWindow window(layout, standin::NoFiles());
    const qt::Twips twips;
    const QFont first = Child<QLabel>(window, "Label1")->font();
    for (const platform::ControlLayout& control : layout.controls) {
        if (control.kind != platform::ControlKind::Label)
            continue;
        const auto* label = Child<QLabel>(window, control.name.c_str());
        EXPECT_EQ(label->font(), first) << control.name; // one size for the whole sentence
        // Labels without their own font use 8 points and never wrap; each is as wide as its reach.
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8) << control.name;
        EXPECT_FALSE(label->wordWrap()) << control.name;
        EXPECT_EQ(label->width(), twips.toPixelsX(rules::LabelReach(layout, control))) << control.name;
    }
    EXPECT_EQ(Child<QWidget>(window, "cmdScan")->font(), first); // and the buttons' font too

    qt::QtWindow panel(standin::PanelDialog(), standin::NoFiles());
    // The text is too long for one line, so the label wraps, but it keeps its own 11.25-point
    // font.
    panel.label("Title").setText("Now playing a name long enough to need a second line in its box.mp3");
    auto* tall = Child<QLabel>(panel, "Title");
    EXPECT_TRUE(tall->wordWrap());
    EXPECT_DOUBLE_EQ(tall->font().pointSizeF(), 11.25);
}

// Main maps to a resizable Qt::Window, ToolDialog to a fixed Qt::Tool and FixedDialog to a fixed
// Qt::Dialog. Fixed kinds keep only the close button.
TEST(QtWindowLayout, KindsGiveTheirBordersAndSizing)
{
    struct Case {
        platform::WindowLayout layout;
        Qt::WindowType type;
        bool fixed;
    };
    const Case cases[] = {{standin::ListWindow(), Qt::Window, false},
                          {standin::ChooserDialog(), Qt::Tool, true},
                          {standin::PanelDialog(), Qt::Dialog, true}};
    for (const auto& c : cases) {
        qt::QtWindow window(c.layout, standin::NoFiles());
        const Qt::WindowFlags flags = window.widget()->windowFlags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, c.type) << c.layout.name;
        const QWidget* widget = window.widget();
        // A fixed size shows up as equal minimum and maximum sizes.
        EXPECT_EQ(widget->minimumSize() == widget->maximumSize(), c.fixed) << c.layout.name;
        if (c.fixed) {
            EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << c.layout.name;
            EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
                << c.layout.name;
        }
    }
}

TEST(QtWindowLayout, WindowsOpenCentredOnceAndStayWhereTheUserMovesThem)
{
    // availableGeometry leaves out areas the desktop reserves, so centring is measured against it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    qt::QtWindowFactory windows(standin::NoFiles());
    const std::unique_ptr<platform::Window> made = windows.create(standin::ChooserDialog());
    auto& dialog = dynamic_cast<qt::QtWindow&>(*made);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.widget()));
    // Allows 2 pixels in total across x and y, for rounding when odd sizes are halved.
    EXPECT_LE((dialog.widget()->frameGeometry().center() - screen.center()).manhattanLength(), 2);

    const QPoint moved = dialog.widget()->pos() + QPoint(-90, 70); // as the user drags it
    dialog.widget()->move(moved);
    // A second show, and a hide followed by show, must not centre the window again.
    dialog.show(); // showing it again leaves it there
    dialog.hide();
    dialog.show();
    EXPECT_EQ(dialog.widget()->pos(), moved);

    const std::unique_ptr<platform::Window> madeMain = windows.create(standin::ListWindow());
    auto& main = dynamic_cast<qt::QtWindow&>(*madeMain);
    int resizes = 0;
    main.onResize([&] { ++resizes; });
    main.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.widget()));
    EXPECT_TRUE(main.widget()->isMaximized());
    // Maximising must reach the resize handler at least once.
    EXPECT_GE(resizes, 1);
    const qt::Twips twips;
    // normalGeometry is where the window returns when unmaximised: the layout's 7965 × 5760 twips,
    // centred.
    EXPECT_EQ(main.widget()->normalGeometry().size(), QSize(twips.toPixelsX(7965), twips.toPixelsY(5760)));
    EXPECT_LE((main.widget()->normalGeometry().center() - screen.center()).manhattanLength(), 2);
    // While maximised, innerWidthTwips follows the current pixel width converted back to twips.
    EXPECT_EQ(main.innerWidthTwips(), twips.toTwipsX(main.widget()->width()));

    const int before = resizes;
    main.widget()->showNormal();
    // Restoring happens asynchronously, so the test waits until the inner size is back to the
    // layout's.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return main.innerWidthTwips() == 7965 && main.innerHeightTwips() == 5760; }));
    EXPECT_GT(resizes, before);
}

TEST(QtWindowLayout, MainWindowCarriesItsOwnSixteenColourIcon)
{
    qt::QtWindow window(standin::ListWindow(), standin::NoFiles());
    const QIcon icon = window.widget()->windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));

    for (int size : {32, 16}) {
        // Each size is checked as drawn: it needs some fully transparent pixels and between 3 and
        // 16 distinct opaque colours.
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        EXPECT_EQ(image.size(), QSize(size, size));
        QSet<QRgb> opaque;
        int transparent = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) == 0)
                    ++transparent;
                else
                    opaque.insert(pixel);
            }
        }
        EXPECT_GT(transparent, 0) << size;
        EXPECT_GE(opaque.size(), 3) << size;
        EXPECT_LE(opaque.size(), 16) << size;
    }
}
