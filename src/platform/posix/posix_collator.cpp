#include "platform/posix/posix_collator.h"

#include "text/case_fold.h"
#include "text/utf8_text.h"

#include <cstdint>
#include <cwchar>
#include <langinfo.h>
#include <string>

namespace tunelode::posix {

namespace {

// Each (non-negative) weight in as few bytes as its size needs, the first
// byte telling the length: the bytes compare in the same order as the
// weights, and most weights take one or two bytes instead of four.
void AppendWeight(std::string& key, std::uint32_t weight)
{
    if (weight < 0x80) {
        key += static_cast<char>(weight);
    } else if (weight < 0x80 + 0x4000) {
        const std::uint32_t v = weight - 0x80;
        key += static_cast<char>(0x80 | (v >> 8));
        key += static_cast<char>(v & 0xFF);
    } else {
        key += static_cast<char>(0xC0);
        for (int shift = 24; shift >= 0; shift -= 8) {
            key += static_cast<char>((weight >> shift) & 0xFF);
        }
    }
}

} // namespace

PosixCollator::PosixCollator(const char* localeName)
    : locale_(::newlocale(LC_COLLATE_MASK, localeName, nullptr))
{
    if (locale_ == nullptr) {
        locale_ = ::newlocale(LC_COLLATE_MASK, "C", nullptr);
    }
    // A collation without rules is code point order: glibc's wcsxfrm then
    // copies the text. This item is a number in the low 32 bits of the answer.
    const auto rules = reinterpret_cast<std::uintptr_t>(::nl_langinfo_l(_NL_COLLATE_NRULES, locale_));
    codePointOrder_ = static_cast<std::uint32_t>(rules) == 0;
}

PosixCollator::~PosixCollator() { ::freelocale(locale_); }

std::string PosixCollator::sortKey(std::string_view utf8) const
{
    std::string key;
    appendSortKey(key, utf8);
    return key;
}

void PosixCollator::appendSortKey(std::string& key, std::string_view utf8) const
{
    if (!codePointOrder_) {
        key += transformedKey(utf8);
        return;
    }
    key.reserve(key.size() + utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[pos]);
        if (byte < 0x80) { // most names: one byte in, one byte out
            ++pos;
            if (byte != 0) {
                key += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
            }
            continue;
        }
        AppendWeight(key, static_cast<std::uint32_t>(text::FoldCase(text::NextCodePoint(utf8, pos))));
    }
}

std::string PosixCollator::transformedKey(std::string_view utf8) const
{
    std::wstring folded;
    folded.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = text::FoldCase(text::NextCodePoint(utf8, pos));
        if (c != 0) { // wcsxfrm stops at a NUL
            folded += static_cast<wchar_t>(c);
        }
    }
    // One pass when the guessed room suffices (the usual case), else a second
    // with the room the first one asked for.
    std::wstring transformed(folded.size() * 4 + 16, L'\0');
    std::size_t length = ::wcsxfrm_l(transformed.data(), folded.c_str(), transformed.size(), locale_);
    if (length >= transformed.size()) {
        transformed.assign(length + 1, L'\0');
        length = ::wcsxfrm_l(transformed.data(), folded.c_str(), transformed.size(), locale_);
    }
    transformed.resize(length);

    std::string key;
    key.reserve(transformed.size() * 2);
    for (const wchar_t w : transformed) {
        AppendWeight(key, static_cast<std::uint32_t>(w));
    }
    return key;
}

} // namespace tunelode::posix
