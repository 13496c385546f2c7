#pragma once

#include "platform/layout.h"
#include "platform/win32/twips.h"
#include "platform/win32/window_controls.h"
#include "platform/window.h"

#include <map>
#include <memory>
#include <vector>

namespace tunelode::win32 {

// True for a top-level window of our window class.
bool IsOurs(HWND handle);

// A top-level window built from a layout, with its controls. close() ends a
// modal loop, releases the controls (players stop, lists let go of their
// models) and destroys the window; the object stays valid and inert.
class Win32Window : public platform::Window {
public:
    // `twips` is the system's DPI; the window then lays itself out at its own.
    Win32Window(const platform::WindowLayout& layout, const Twips& twips);
    ~Win32Window() override;
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Registers the window class; once, before the first window.
    static void registerWindowClass();
    // True for the handle of one of our dialogs (they take the dialog keys).
    static bool isDialog(HWND handle);
    // Enter or Escape pressed in one of our windows: presses the push button
    // the window's rule names, and returns true when the rule takes the key;
    // false leaves it to the control and the dialog manager.
    static bool answerDialogKey(const MSG& message);

    void setTitle(const std::string& title) override;
    std::string title() const override;

    void centreOnScreen() override;
    void show() override;
    void showMaximized() override;
    void showModal() override;
    void hide() override;
    void close() override;
    bool isVisible() const override;

    void setBusyCursor(bool busy) override;
    int innerWidthTwips() const override;
    int innerHeightTwips() const override;

    void onResize(std::function<void()> handler) override { resize_ = std::move(handler); }
    void onCloseRequest(std::function<void()> handler) override { closeRequest_ = std::move(handler); }
    void onSessionEnd(std::function<void()> handler) override { sessionEnd_ = std::move(handler); }

    void showContextMenu() override;
    void onMenuItem(const std::string& item, std::function<void()> handler) override;

    platform::Label& label(const std::string& name) override;
    platform::PushButton& button(const std::string& name) override;
    platform::ComboBox& comboBox(const std::string& name) override;
    platform::DriveList& driveList(const std::string& name) override;
    platform::ListView& listView(const std::string& name) override;
    platform::MediaPlayer& mediaPlayer(const std::string& name) override;

    // The window handle while the window is open, for tests and diagnostics.
    HWND handle() const { return handle_; }
    // A control's handle by its layout name, likewise; null if it has none.
    HWND controlHandle(const std::string& name) const;

private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void focusFirstOnActivation();
    // The window is now drawn at `dpi`: its controls follow, and the window
    // takes the outer rectangle Windows suggests (`suggested`), or keeps its
    // inner size in twips when there is none.
    void dpiChanged(int dpi, const RECT* suggested);
    void disableOtherWindows();
    void enableOtherWindows();

    static Win32Window* fromHandle(HWND handle);

    platform::WindowLayout layout_;
    platform::WindowKind kind_;
    Twips twips_; // at the window's own DPI; its list view reads it too
    HWND handle_ = nullptr;
    WindowControls controls_;
    std::map<std::string, std::function<void()>> menuHandlers_;
    std::function<void()> resize_;
    std::function<void()> closeRequest_;
    std::function<void()> sessionEnd_;
    bool busy_ = false;
    bool shown_ = false;
    HWND savedFocus_ = nullptr;
    std::vector<HWND> disabledByModal_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0); // watched across modal loops
};

} // namespace tunelode::win32
