/*
 * Reads and edits INI text line by line, without parsing it into a structure. SplitLines gives
 * each line with its byte offsets, and SectionOf and KeyOf classify the lines. IniValue returns
 * the decoded value of the first matching key in a matching section. WithIniValue rewrites that
 * one line, inserts after the section's last non-blank line, or appends a new section.
 * EscapedValue encodes what ParsedValue decodes.
 */
#include "platform/posix/ini_text.h"

#include <vector>

namespace tunelode::posix {

namespace {

struct Line {
    std::string_view text; // without its line break
    std::size_t begin;     // offset in the whole text
    std::size_t end;       // offset just past its line break
};

std::vector<Line> SplitLines(std::string_view text)
{
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < text.size();) {
        std::size_t stop = text.find('\n', begin);
        // end counts the '\n', while the line's text drops it and any trailing '\r', so replacing
        // begin..end takes the whole line.
        const std::size_t end = stop == std::string_view::npos ? text.size() : stop + 1;
        if (stop == std::string_view::npos)
            stop = text.size();
        std::string_view line = text.substr(begin, stop - begin);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back({line, begin, end});
        begin = end;
    }
    return lines;
}

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The section a `[...]` line opens, or nothing for any other line.
std::optional<std::string_view> SectionOf(std::string_view line)
{
    line = Trimmed(line);
    // e.g. " [General] " gives "General"; blanks inside the brackets are kept.
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    return line.substr(1, line.size() - 2);
}

// The key of a `key=value` line, or nothing (comments, blank lines).
std::optional<std::string_view> KeyOf(std::string_view line)
{
    const std::string_view trimmed = Trimmed(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#')
        return std::nullopt;
    // The '=' is looked for in the untrimmed line, and the key is then trimmed: "  volume = 5"
    // gives "volume".
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return Trimmed(line.substr(0, equals));
}

char Unescaped(char escape)
{
    switch (escape) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    default: return escape; // \" \\ \; \, \= \' \?
    }
}

std::string ParsedValue(std::string_view raw)
{
    std::string value;
    bool quoted = false;
    bool anyQuote = false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        // Quotes toggle and are dropped, so a ';' inside them is kept, while outside them ';'
        // starts a comment. A backslash at the very end falls through and is kept.
        if (c == '"') {
            quoted = !quoted;
            anyQuote = true;
        } else if (c == '\\' && i + 1 < raw.size()) {
            value += Unescaped(raw[++i]);
        } else if (c == ';' && !quoted) {
            break;
        } else {
            value += c;
        }
    }
    // e.g. "abc ;note" gives "abc"; a value that had quotes keeps its blanks.
    if (!anyQuote)
        value = Trimmed(value);    // blanks before a comment
    if (value.rfind("@@", 0) == 0) // a text that starts with @ is stored as @@
        value.erase(0, 1);
    return value;
}

std::string EscapedValue(std::string_view value)
{
    // Mirrors ParsedValue: "@x" is stored as "@@x" and reads back as "@x".
    std::string text = value.rfind('@', 0) == 0 ? "@" : "";
    // Leading or trailing blanks need quotes, since an unquoted value is trimmed when read.
    bool needsQuotes = !value.empty() && (value.front() == ' ' || value.back() == ' ' ||
                                          value.front() == '\t' || value.back() == '\t');
    for (const char c : value) {
        switch (c) {
        case '"': text += "\\\""; break;
        case '\\': text += "\\\\"; break;
        case '\n': text += "\\n"; break;
        case '\r': text += "\\r"; break;
        case '\t': text += "\\t"; break;
        case ';':
        case ',':
        case '=':
            needsQuotes = true;
            text += c;
            break;
        default: text += c;
        }
    }
    return needsQuotes ? '"' + text + '"' : text;
}

} // namespace

std::optional<std::string> IniValue(std::string_view text, std::string_view section, std::string_view key)
{
    bool inSection = false;
    for (const Line& line : SplitLines(text)) {
        if (const auto opened = SectionOf(line.text)) {
            inSection = *opened == section;
        } else if (inSection && KeyOf(line.text) == key) {
            return ParsedValue(Trimmed(line.text.substr(line.text.find('=') + 1)));
        }
    }
    return std::nullopt;
}

std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value)
{
    std::string whole(text);
    // Ending the text with a line break lets an entry or section be appended on a line of its own.
    if (!whole.empty() && whole.back() != '\n')
        whole += '\n';
    const std::string entry = std::string(key) + '=' + EscapedValue(value) + '\n';
    bool inSection = false;
    std::optional<std::size_t> sectionEnd; // just past the section's last line that is not blank
    for (const Line& line : SplitLines(whole)) {
        if (const auto opened = SectionOf(line.text)) {
            inSection = *opened == section;
            // Set at the header, so an empty section takes the entry right after it.
            if (inSection)
                sectionEnd = line.end;
        } else if (inSection && KeyOf(line.text) == key) {
            // Replaces the whole line including its break; the entry brings its own break.
            return whole.replace(line.begin, line.end - line.begin, entry);
        } else if (inSection && !Trimmed(line.text).empty()) {
            // Blank lines do not move the end: e.g. "[A]\nx=1\n\n[B]\n" with y=2 becomes
            // "[A]\nx=1\ny=2\n\n[B]\n".
            sectionEnd = line.end;
        }
    }
    if (sectionEnd)
        return whole.insert(*sectionEnd, entry);
    // A blank line separates the new section from what came before.
    if (!whole.empty())
        whole += '\n';
    return whole + '[' + std::string(section) + "]\n" + entry;
}

} // namespace tunelode::posix
