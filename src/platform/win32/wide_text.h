#pragma once

#include <string>
#include <string_view>

namespace tunelode::win32 {

// The Windows API speaks UTF-16; the rest of the program speaks UTF-8.
//
// A Windows name need not be valid UTF-16: it may hold a surrogate without
// its pair. Native names therefore travel as WTF-8 (UTF-8 that also encodes
// an unpaired surrogate, in the three bytes UTF-8's scheme gives it), which
// NativeName makes and Widen reads back unchanged, so that acting on a name
// reaches exactly the file listed. Display texts come from the core, which
// shows such a surrogate's bytes as U+FFFD.

// UTF-8 or WTF-8 to UTF-16; each byte that is neither becomes U+FFFD.
std::wstring Widen(std::string_view wtf8);
// A window's or control's text: UTF-16 to UTF-8, an unpaired surrogate as U+FFFD.
std::string Narrow(std::wstring_view utf16);
// A name or path the system gave, losslessly as WTF-8.
std::string NativeName(std::wstring_view utf16);

} // namespace tunelode::win32
