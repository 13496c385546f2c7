/*
 * Keeps settings as string values under HKCU\Software\<application>\<section> and converts between
 * the program's UTF-8 and the registry's UTF-16. Reading asks once for the size and once for the
 * text, and writing creates the key when it is absent. A missing key, a value of another type or
 * any failed call reads as an empty string, so an empty value and an absent one look the same.
 */
#include "platform/win32/registry_settings_store.h"

#include "platform/win32/wide_text.h"

#include <windows.h>

namespace tunelode::win32 {

namespace {

std::wstring SubKey(const std::string& application, const std::string& section)
{
    return L"Software\\" + Widen(application) + L"\\" + Widen(section);
}

} // namespace

std::string RegistrySettingsStore::read(const std::string& application, const std::string& section,
                                        const std::string& key)
{
    const std::wstring subKey = SubKey(application, section);
    const std::wstring name = Widen(key);
    // This call passes no buffer, so it only reports the size in bytes, the terminating zero
    // included.
    DWORD bytes = 0;
    if (::RegGetValueW(HKEY_CURRENT_USER, subKey.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr,
                       &bytes) != ERROR_SUCCESS)
        return {};
    std::wstring value(bytes / sizeof(wchar_t), L'\0');
    if (::RegGetValueW(HKEY_CURRENT_USER, subKey.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, value.data(),
                       &bytes) != ERROR_SUCCESS)
        return {};
    // The returned count includes the terminating zero, and possibly more zeros the stored data
    // carried, so the trailing zeros are stripped next.
    value.resize(bytes / sizeof(wchar_t));
    while (!value.empty() && value.back() == L'\0')
        value.pop_back();
    return Narrow(value);
}

bool RegistrySettingsStore::write(const std::string& application, const std::string& section,
                                  const std::string& key, const std::string& value)
{
    HKEY handle = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, SubKey(application, section).c_str(), 0, nullptr, 0,
                          KEY_SET_VALUE, nullptr, &handle, nullptr) != ERROR_SUCCESS)
        return false;
    const std::wstring text = Widen(value);
    // The size counts the terminating zero as well as the text, as REG_SZ data is stored with it.
    const LSTATUS stored =
        ::RegSetValueExW(handle, Widen(key).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                         static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(handle);
    return stored == ERROR_SUCCESS;
}

} // namespace tunelode::win32
