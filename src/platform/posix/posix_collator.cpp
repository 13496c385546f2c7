#include "platform/posix/posix_collator.h"

#include "text/case_fold.h"
#include "text/utf8_text.h"

#include <cwchar>
#include <string>

namespace tunelode::posix {

PosixCollator::PosixCollator(const char* localeName)
    : locale_(::newlocale(LC_COLLATE_MASK, localeName, nullptr))
{
    if (locale_ == nullptr) {
        locale_ = ::newlocale(LC_COLLATE_MASK, "C", nullptr);
    }
}

PosixCollator::~PosixCollator() { ::freelocale(locale_); }

std::string PosixCollator::sortKey(std::string_view utf8) const
{
    std::wstring folded;
    folded.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = text::FoldCase(text::NextCodePoint(utf8, pos));
        if (c != 0) { // wcsxfrm stops at a NUL
            folded += static_cast<wchar_t>(c);
        }
    }
    std::wstring transformed(::wcsxfrm_l(nullptr, folded.c_str(), 0, locale_) + 1, L'\0');
    transformed.resize(::wcsxfrm_l(transformed.data(), folded.c_str(), transformed.size(), locale_));

    // Big-endian bytes compare in the same order as the (non-negative) weights.
    std::string key;
    key.reserve(transformed.size() * 4);
    for (const wchar_t w : transformed) {
        const auto weight = static_cast<std::uint32_t>(w);
        for (int shift = 24; shift >= 0; shift -= 8) {
            key += static_cast<char>((weight >> shift) & 0xFF);
        }
    }
    return key;
}

} // namespace tunelode::posix
