// The main window's life cycle, from building it to the end of the program,
// and its list's events: header clicks sort, a right press opens the context
// menu, the Delete key deletes.
#include "app/main_window.h"

#include "actions/play_file.h"
#include "app/main_layout.h"
#include "scan/new_pattern.h"
#include "scan/scan_drive.h"

namespace tunelode::app {

// The members are built in their declared order. list_ comes before engine_, which takes it as its
// row sink, and window_ comes before the body looks up its controls.
Main::Main(platform::Services& services)
    : services_(services), list_(services.collator, services.uiThread),
      window_(services.windows.create(MainLayout())),
      engine_(services.fileSystem, list_, services.pump, services.locale,
              scan::SizeTextStyle::FixedTwoDecimals)
{
    platform::ListView& listView = window_->listView("ListView1");
    listView.setModel(list_);
    listView.onColumnClick([this](int column) { ListView1_ColumnClick(column); });
    listView.onMouseDown([this](int button, std::optional<std::size_t> rowUnder) {
        // A right press selects its row first: the menu's commands act on the row pressed.
        if (button == platform::MouseButton::Right && rowUnder)
            list_.select(rowUnder);
        ListView1_MouseDown(button);
    });
    listView.onKeyDown([this](int keyCode) { ListView1_KeyDown(keyCode); });

    window_->onResize([this] { Form_Resize(); });
    window_->onCloseRequest([this] { Form_QueryUnload(); });
    window_->onSessionEnd([this] { Form_QueryUnload(); });

    window_->onMenuItem("mnuDelete", [this] { mnuDelete_Click(); });
    window_->onMenuItem("mnuPlay", [this] { mnuPlay_Click(); });
    window_->onMenuItem("mnuScan", [this] { mnuScan_Click(); });
    window_->onMenuItem("mnuSelect", [this] { mnuSelect_Click(); });
    window_->onMenuItem("mnuExit", [this] { mnuExit_Click(); });
    window_->onMenuItem("mnuAbout", [this] { mnuAbout_Click(); });
}

// Defined here because actions::PlayFile is only forward-declared in the header. alive_, the last
// member declared, goes first, so results that RunDetached posts later are dropped.
Main::~Main() = default;

void Main::start()
{
    Form_Load();
    window_->showMaximized();
}

void Main::Form_Load()
{
    // A missing or empty setting is written as "0" before the scan dialog opens.
    if (scan::ReadNewPattern(services_.settings).empty())
        scan::WriteNewPattern(services_.settings, "0");
    openScanDialog();
}

void Main::openScanDialog()
{
    // The dialog shares list_ and activity_, so mnuScan_Click and mnuSelect_Click refuse to run
    // while its scan holds the activity.
    scan::ScanDrive dialog(services_, *window_, list_, activity_);
    dialog.open();
}

void Main::Form_Resize()
{
    // Keeps the list filling the client area whenever the window changes size.
    window_->listView("ListView1").setSize(window_->innerWidthTwips(), window_->innerHeightTwips());
}

void Main::Form_QueryUnload()
{
    // Both the close box and session end write "0" here.
    scan::WriteNewPattern(services_.settings, "0");
    services_.program.end();
}

void Main::ListView1_ColumnClick(int columnIndex)
{
    // Header indexes come one higher than the list's sort columns 0..2: header 1 sorts column 0.
    list_.setSortColumn(columnIndex - 1);
    // The direction flips on every click, whatever the column. Starting from 1, the first click
    // sorts ascending and the next click, on any column, sorts descending.
    list_.setSortDirection(list_.sortDirection() == 0 ? 1 : 0);
    list_.sortRows();
}

void Main::ListView1_MouseDown(int button)
{
    const std::size_t rows = list_.rowCount();
    // On an empty list no menu opens, so Scan, Select and Exit stay out of reach until rows exist.
    if (button == platform::MouseButton::Right && rows > 0)
        window_->showContextMenu();
}

void Main::ListView1_KeyDown(int keyCode)
{
    // Goes through the same confirmation as the menu's Delete.
    if (keyCode == platform::KeyCode::Delete)
        mnuDelete_Click();
}

} // namespace tunelode::app
