#include "platform/win32/win32_collator.h"

#include "platform/win32/wide_text.h"

#include <windows.h>

namespace tunelode::win32 {

std::string Win32Collator::sortKey(std::string_view utf8) const
{
    const std::wstring text = Widen(utf8);
    const int length = static_cast<int>(text.size());
    constexpr DWORD flags = LCMAP_SORTKEY | NORM_IGNORECASE;
    // The size in bytes, the terminating zero included; an empty text still has a key.
    const int size = ::LCMapStringEx(LOCALE_NAME_USER_DEFAULT, flags, text.c_str(), length, nullptr, 0,
                                     nullptr, nullptr, 0);
    if (size <= 0)
        return {};
    std::string key(static_cast<std::size_t>(size), '\0');
    ::LCMapStringEx(LOCALE_NAME_USER_DEFAULT, flags, text.c_str(), length,
                    reinterpret_cast<LPWSTR>(key.data()), size, nullptr, nullptr, 0);
    key.pop_back(); // the terminating zero
    return key;
}

} // namespace tunelode::win32
