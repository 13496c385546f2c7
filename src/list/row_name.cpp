/*
 * Names are stored as two lengths, then the shown text's bytes, then the native name's bytes only
 * when they differ from the text. A native length of zero stands for "same as the text".
 * bytesFor() and write() must drop an equal native name the same way, or write() would overrun the
 * room that bytesFor() sized. Each length takes seven bits per byte, lowest bits first: 300 is
 * written as 0xAC and then 0x02, so LengthBytes(300) is 2. Every read decodes both lengths again
 * from the start.
 */
#include "list/row_name.h"

#include <cstring>

namespace tunelode::list {

namespace {

// Seven bits a byte, the high bit set on all bytes but the last.
std::size_t LengthBytes(std::size_t length)
{
    std::size_t bytes = 1;
    for (; length >= 0x80; length >>= 7)
        ++bytes;
    return bytes;
}

char* PutLength(char* out, std::size_t length)
{
    for (; length >= 0x80; length >>= 7)
        *out++ = static_cast<char>(0x80 | (length & 0x7F));
    *out++ = static_cast<char>(length);
    return out;
}

// Reads bytes until one is below 0x80. PutLength always ends a length with such a byte, so this
// stops at the last byte PutLength wrote.
const char* GetLength(const char* in, std::size_t& length)
{
    length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*in++);
        length |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if (byte < 0x80)
            return in;
    }
}

} // namespace

std::size_t RowName::bytesFor(std::string_view text, std::string_view nativeName)
{
    if (nativeName == text)
        nativeName = {}; // most names are text already
    return LengthBytes(text.size()) + LengthBytes(nativeName.size()) + text.size() + nativeName.size();
}

RowName RowName::write(char* at, std::string_view text, std::string_view nativeName)
{
    if (nativeName == text)
        nativeName = {};
    char* out = PutLength(PutLength(at, text.size()), nativeName.size());
    if (!text.empty())
        std::memcpy(out, text.data(), text.size());
    if (!nativeName.empty())
        std::memcpy(out + text.size(), nativeName.data(), nativeName.size());
    return RowName(at);
}

std::string_view RowName::text() const
{
    if (!bytes_)
        return {};
    std::size_t textLength = 0, nativeLength = 0;
    // The text starts right after the second length, whatever that length's value.
    const char* at = GetLength(GetLength(bytes_, textLength), nativeLength);
    return {at, textLength};
}

std::string_view RowName::nativeName() const
{
    if (!bytes_)
        return {};
    std::size_t textLength = 0, nativeLength = 0;
    const char* at = GetLength(GetLength(bytes_, textLength), nativeLength);
    return nativeLength == 0 ? std::string_view(at, textLength)
                             : std::string_view(at + textLength, nativeLength);
}

} // namespace tunelode::list
