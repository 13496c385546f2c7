/*
 * Compiles a wildcard pattern into case-folded, star-free runs and matches names against them. The
 * constructor applies the listing rules, splits at stars and builds a border table per run.
 * matches applies the no-dot rule, then tries the pattern and any `.*` companion; each folds the
 * name into name_ and places the runs.
 */
#include "scan/wildcard.h"

#include "text/case_fold.h"
#include "text/utf8_text.h"

#include <algorithm>

namespace tunelode::scan {

WildcardPattern::WildcardPattern(std::string_view utf8Pattern) : WildcardPattern(utf8Pattern, true) {}

WildcardPattern::WildcardPattern(std::string_view utf8Pattern, bool listingRules)
{
    if (listingRules) {
        // "*.mp3. " keeps 5 characters. A pattern made only of dots and spaces gives npos, which
        // wraps to 0 and leaves it empty.
        const std::size_t kept = utf8Pattern.find_last_not_of(". ") + 1; // npos + 1 is 0
        const bool droppedDot = utf8Pattern.find('.', kept) != std::string_view::npos;
        utf8Pattern = utf8Pattern.substr(0, kept);
        // "*." trims to "*" with no dot left, so only dot-free names match; "*.mp3." keeps a dot,
        // so this stays false.
        namesWithoutDotOnly_ = droppedDot && utf8Pattern.find('.') == std::string_view::npos;
        // The companion skips the listing rules, so it is neither trimmed again nor given its own
        // companion.
        if (utf8Pattern.ends_with(".*"))
            withoutDotStar_.reset(new WildcardPattern(utf8Pattern.substr(0, utf8Pattern.size() - 2), false));
    }
    matchesNothing_ = utf8Pattern.empty() || utf8Pattern.find_first_of("/\\") != std::string_view::npos;
    if (matchesNothing_) {
        return;
    }
    for (std::size_t pos = 0; pos < utf8Pattern.size();) {
        folded_ += text::FoldCase(text::NextCodePoint(utf8Pattern, pos));
    }
    hasStar_ = folded_.find(U'*') != std::u32string::npos;
    startsWithStar_ = folded_.front() == U'*';
    endsWithStar_ = folded_.back() == U'*';
    std::size_t start = 0;
    // Using <= takes the run after the last star; empty runs, such as between adjacent stars, are
    // dropped. "*.mp3" gives one segment at offset 1 with length 4.
    while (start <= folded_.size()) {
        std::size_t star = folded_.find(U'*', start);
        if (star == std::u32string::npos) {
            star = folded_.size();
        }
        if (star > start) {
            // A run holding `?` is searched place by place, because a border table cannot treat
            // `?` as matching any character.
            const bool question = std::find(folded_.begin() + static_cast<std::ptrdiff_t>(start),
                                            folded_.begin() + static_cast<std::ptrdiff_t>(star),
                                            U'?') != folded_.begin() + static_cast<std::ptrdiff_t>(star);
            segments_.push_back({start, star - start, question});
            literalLength_ += star - start;
        }
        start = star + 1;
    }
    // Each run's table is computed on its own, indexed from its offset; the run "abab" gets 0, 0,
    // 1, 2.
    border_.assign(folded_.size(), 0);
    for (const Segment& segment : segments_) {
        const char32_t* text = folded_.data() + segment.offset;
        std::size_t* border = border_.data() + segment.offset;
        for (std::size_t i = 1, k = 0; i < segment.length; ++i) {
            while (k > 0 && text[i] != text[k]) {
                k = border[k - 1];
            }
            if (text[i] == text[k]) {
                ++k;
            }
            border[i] = k;
        }
    }
}

std::size_t WildcardPattern::find(const Segment& segment, std::size_t begin, std::size_t end) const
{
    if (segment.hasQuestionMark) {
        for (std::size_t at = begin; at + segment.length <= end; ++at) {
            if (segmentMatchesAt(segment, at)) {
                return at;
            }
        }
        return std::u32string::npos;
    }
    const char32_t* text = folded_.data() + segment.offset;
    const std::size_t* border = border_.data() + segment.offset;
    // k counts the run's characters matched so far and falls back along the border table on a
    // mismatch, so the name is never rescanned.
    for (std::size_t i = begin, k = 0; i < end; ++i) {
        while (k > 0 && name_[i] != text[k]) {
            k = border[k - 1];
        }
        if (name_[i] == text[k] && ++k == segment.length) {
            return i + 1 - segment.length;
        }
    }
    return std::u32string::npos;
}

bool WildcardPattern::segmentMatchesAt(const Segment& segment, std::size_t at) const
{
    for (std::size_t i = 0; i < segment.length; ++i) {
        const char32_t p = folded_[segment.offset + i];
        if (p != U'?' && p != name_[at + i]) {
            return false;
        }
    }
    return true;
}

bool WildcardPattern::matches(std::string_view name) const
{
    // Checked on the raw bytes, so the rule also applies to the companion.
    if (namesWithoutDotOnly_ && name.find('.') != std::string_view::npos) {
        return false;
    }
    return matchesAsWritten(name) || (withoutDotStar_ && withoutDotStar_->matchesAsWritten(name));
}

bool WildcardPattern::matchesAsWritten(std::string_view name) const
{
    if (matchesNothing_) {
        return false;
    }
    // A name has at most as many characters as bytes. ASCII, the common
    // case, folds here: only A to Z change.
    name_.resize(name.size());
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < name.size();) {
        const auto byte = static_cast<unsigned char>(name[pos]);
        if (byte < 0x80) {
            name_[n++] = byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte;
            ++pos;
        } else {
            name_[n++] = text::FoldCase(text::NextCodePoint(name, pos));
        }
    }
    name_.resize(n);
    if (!hasStar_) {
        // Without a star there is exactly one segment spanning the pattern, so the name must equal
        // it in length and match it at 0.
        return n == literalLength_ && segmentMatchesAt(segments_.front(), 0);
    }
    // A name shorter than all runs together cannot hold them.
    if (n < literalLength_) {
        return false;
    }
    // The first run is pinned to the start unless a star leads, the last to
    // the end unless a star trails; the runs between go leftmost, in order.
    std::size_t first = 0;
    std::size_t last = segments_.size();
    std::size_t begin = 0;
    std::size_t end = n;
    if (!startsWithStar_) {
        if (!segmentMatchesAt(segments_[first], 0)) {
            return false;
        }
        begin = segments_[first++].length;
    }
    if (!endsWithStar_ && last > first) {
        const Segment& tail = segments_[--last];
        end = n - tail.length;
        if (end < begin || !segmentMatchesAt(tail, end)) {
            return false;
        }
    }
    // The leftmost place leaves the most room for later runs, so no other placement succeeds where
    // this fails; "*a*b*" on "xaxb" finds a at 1, then b at 3.
    for (std::size_t s = first; s < last; ++s) {
        const std::size_t at = find(segments_[s], begin, end);
        if (at == std::u32string::npos) {
            return false;
        }
        begin = at + segments_[s].length;
    }
    return true;
}

} // namespace tunelode::scan
