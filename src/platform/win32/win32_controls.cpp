/*
 * Wraps child-control handles thinly, passing text through Widen and Narrow between UTF-8 and
 * UTF-16. Each method that touches the handle does nothing once release() has cleared it.
 */
#include "platform/win32/win32_controls.h"

#include "platform/win32/wide_text.h"

namespace tunelode::win32 {

std::string WindowText(HWND handle)
{
    if (!handle)
        return {};
    // The buffer has room for the length plus the terminating zero, and the count GetWindowTextW
    // returns then trims it. For example, a 5-character text gives a 6-slot buffer that is resized
    // to 5.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(handle)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(::GetWindowTextW(handle, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

void Win32Label::setText(const std::string& text)
{
    if (handle_)
        ::SetWindowTextW(handle_, Widen(text).c_str());
}

std::string Win32Label::text() const { return WindowText(handle_); }

void Win32PushButton::command(int code)
{
    if (code != BN_CLICKED || !handler_)
        return;
    auto run = handler_; // a copy: the handler may close the window and this button with it
    run();
}

std::string Win32ComboBox::text() const { return WindowText(handle_); }

void Win32ComboBox::setText(const std::string& text)
{
    if (handle_)
        ::SetWindowTextW(handle_, Widen(text).c_str());
}

void Win32DriveList::showEntries(const std::vector<std::string>& entries, std::size_t current)
{
    if (!handle_)
        return;
    ::SendMessageW(handle_, CB_RESETCONTENT, 0, 0);
    for (const std::string& entry : entries)
        ::SendMessageW(handle_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(entry).c_str()));
    ::SendMessageW(handle_, CB_SETCURSEL, current, 0);
}

std::string Win32DriveList::currentText() const
{
    if (!handle_)
        return {};
    const LRESULT index = ::SendMessageW(handle_, CB_GETCURSEL, 0, 0);
    // With no entry selected the result is an empty text, so no read is made at index CB_ERR.
    if (index == CB_ERR)
        return {};
    const LRESULT length = ::SendMessageW(handle_, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    // One slot more than the reported length holds the terminating zero that CB_GETLBTEXT writes.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    ::SendMessageW(handle_, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return Narrow(text);
}

} // namespace tunelode::win32
