#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tunelode::scan {

// A file-name pattern with Windows-style wildcards: `*` matches any run of
// characters, `?` any one character, every other character only itself,
// letters without regard to case (non-ASCII letters too). Brackets are
// ordinary characters. A U+FFFD in the pattern matches what shows as U+FFFD
// in a name: a byte that is not UTF-8, or the character itself.
//
// As a Windows folder listing does:
// - trailing dots and spaces of the pattern are ignored (`*.mp3.` and
//   `*.mp3 ` are `*.mp3`);
// - when a trailing dot was ignored and no other dot is left (`*.`,
//   `name.`, `a*.`), only names without a dot (without an extension) match;
// - a pattern that ends in `.*` also matches the names that the pattern
//   without that `.*` matches: `*.*` matches every name, `song.*` "song".
//
// A pattern is matched against bare file names only. An empty pattern and a
// pattern with a folder part (a `/` or `\` anywhere) match nothing, so a
// listing can never reach a file of another folder.
//
// Matching never backtracks over a `*`: each run between stars is taken at
// its leftmost place, found by Knuth-Morris-Pratt, so the time is linear in
// the name and the pattern whatever the number of stars. Only a run that
// holds a `?` is searched by trying each place in turn, which bounds it by
// the name's length times that run's length.
class WildcardPattern {
public:
    explicit WildcardPattern(std::string_view utf8Pattern);

    // `name` is a native name; each byte that is not UTF-8 is one character.
    bool matches(std::string_view name) const;

private:
    // The pattern as it is, without the listing rules above.
    WildcardPattern(std::string_view utf8Pattern, bool listingRules);
    bool matchesAsWritten(std::string_view name) const;

    struct Segment {
        std::size_t offset;
        std::size_t length;
        bool hasQuestionMark;
    };

    bool segmentMatchesAt(const Segment& segment, std::size_t at) const;
    // Leftmost place in name_[begin, end) where the segment matches, or npos.
    std::size_t find(const Segment& segment, std::size_t begin, std::size_t end) const;

    bool matchesNothing_ = false;
    bool namesWithoutDotOnly_ = false;
    std::shared_ptr<const WildcardPattern> withoutDotStar_; // for a pattern ending in `.*`
    bool hasStar_ = false;
    std::u32string folded_;           // the pattern, case folded, stars included
    std::vector<Segment> segments_;   // the star-free runs of folded_, empty runs dropped
    std::vector<std::size_t> border_; // per place in folded_: KMP's longest proper border
    bool startsWithStar_ = false;
    bool endsWithStar_ = false;
    std::size_t literalLength_ = 0; // characters the segments need altogether
    mutable std::u32string name_;   // the name being matched, case folded; reused
};

} // namespace tunelode::scan
