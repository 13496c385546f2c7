// Sorting the Windows program's list (run under Wine): the main window holds
// ROWS rows made as sort_bench makes them (no scan: the walk is timed
// elsewhere), then each header is clicked. A thread posts a probe to the
// user-interface thread every 2 ms; the longest any probe waited is how long
// the window was frozen. Also gives how long each click took until its order
// showed.
//
// Usage: win32_sort_bench [ROWS]   (1,000,000 by default)

#include "app/main_window.h"
#include "platform/win32/message_dispatch.h"
#include "platform/win32/win32_services.h"
#include "platform/win32/win32_window.h"

#include <windows.h>

#include <commctrl.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

namespace {

using namespace tunelode;
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Handles the messages there are, or waits a little for one.
void HandleMessages()
{
    MSG message{};
    if (!::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        return;
    }
    win32::DispatchOne(message);
}

void HandleMessagesFor(double ms)
{
    const auto start = Clock::now();
    while (MsSince(start) < ms)
        HandleMessages();
}

// Posts a probe every 2 ms and keeps the longest time one waited to run.
class FreezeProbe {
public:
    explicit FreezeProbe(platform::UiThread& uiThread)
        : thread_([this, &uiThread] {
              while (!stop_) {
                  const auto posted = Clock::now();
                  uiThread.post([this, posted] { longest_ = std::max(longest_, MsSince(posted)); });
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
              }
          })
    {
    }
    ~FreezeProbe()
    {
        stop_ = true;
        thread_.join();
    }
    // On the user-interface thread only.
    double takeLongest() { return std::exchange(longest_, 0.0); }

private:
    double longest_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

void FillRows(list::FileList& list, std::size_t rows)
{
    std::mt19937 random(20260101);
    const platform::FolderRef music = platform::Folder::child(platform::Folder::root('c', "C:\\"), "Music");
    std::vector<platform::FolderRef> artists;
    for (int a = 0; a < 5000; ++a)
        artists.push_back(platform::Folder::child(music, "Artist " + std::to_string(a)));
    platform::FolderRef folder;
    for (std::size_t r = 0; r < rows; ++r) {
        if (r % 10 == 0)
            folder = platform::Folder::child(artists[random() % 5000], "Album " + std::to_string(r / 10));
        const std::size_t at = list.addRow("Track " + std::to_string(random() % 1'000'000) + ".mp3", "", 0);
        list.setSizeText(at, std::to_string(random() % 12) + "." + std::to_string(random() % 100) + " Mb");
        list.setFolder(at, folder);
    }
}

void ClickHeader(HWND list, int column)
{
    HWND header = ListView_GetHeader(list);
    RECT r{};
    Header_GetItemRect(header, column, &r);
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    ::SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageW(header, WM_LBUTTONUP, 0, at);
}

} // namespace

int main(int argc, char** argv)
{
    const std::size_t rows = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1'000'000;
    win32::Win32Services win32;
    app::Main main(win32.services());
    main.window().showMaximized();
    FillRows(main.list(), rows);
    HWND window = dynamic_cast<win32::Win32Window&>(main.window()).handle();
    HWND list = ::FindWindowExW(window, nullptr, WC_LISTVIEWW, nullptr);
    while (static_cast<std::size_t>(ListView_GetItemCount(list)) < rows)
        HandleMessages();

    FreezeProbe probe(win32.toolkit().uiThread());
    HandleMessagesFor(300);
    std::printf("%zu rows, idle: longest wait of a message %.1f ms\n", rows, probe.takeLongest());
    const char* names[] = {"Filename", "Path", "Size(Mb)"};
    for (int column = 0; column < 3; ++column) {
        const auto start = Clock::now();
        ClickHeader(list, column);
        while (main.list().sortPending())
            HandleMessages();
        const double shown = MsSince(start);
        HandleMessagesFor(300);
        std::printf("header click %-9s: %.0f ms until shown, window frozen at most %.1f ms\n", names[column],
                    shown, probe.takeLongest());
    }
    std::fflush(stdout);
    return 0;
}
