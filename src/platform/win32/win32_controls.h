/*
 * Declares the Windows controls the platform layer drives. Each wraps a window handle it is given
 * and implements one platform interface. Through ChildControl each can be release()d, which only
 * forgets the handle, so later calls do nothing instead of reaching a window that may be gone.
 */
#pragma once

#include "platform/controls.h"
#include "platform/win32/child_control.h"

namespace tunelode::win32 {

class Win32Label : public platform::Label, public ChildControl {
public:
    explicit Win32Label(HWND handle) : handle_(handle) {}
    void setText(const std::string& text) override;
    std::string text() const override;
    void release() override { handle_ = nullptr; }

private:
    HWND handle_;
};

class Win32PushButton : public platform::PushButton, public ChildControl {
public:
    explicit Win32PushButton(HWND handle) : handle_(handle) {}
    // A new handler replaces any earlier one, and command() runs it only for BN_CLICKED.
    void onClick(std::function<void()> handler) override { handler_ = std::move(handler); }
    void command(int code) override;
    void release() override { handle_ = nullptr; }

private:
    HWND handle_;
    std::function<void()> handler_;
};

// An editable drop-down combo box (CBS_DROPDOWN).
class Win32ComboBox : public platform::ComboBox, public ChildControl {
public:
    explicit Win32ComboBox(HWND handle) : handle_(handle) {}
    std::string text() const override;
    void setText(const std::string& text) override;
    void release() override { handle_ = nullptr; }

private:
    HWND handle_;
};

// A drop-down list of drives (CBS_DROPDOWNLIST).
class Win32DriveList : public platform::DriveList, public ChildControl {
public:
    explicit Win32DriveList(HWND handle) : handle_(handle) {}
    std::string currentText() const override;
    void release() override { handle_ = nullptr; }

protected:
    // Replaces the whole list with `entries` and then selects the one at `current`.
    void showEntries(const std::vector<std::string>& entries, std::size_t current) override;

private:
    HWND handle_;
};

// The text of a window handle, in UTF-8.
std::string WindowText(HWND handle);

} // namespace tunelode::win32
