#include "scan/wildcard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tunelode::scan {
namespace {

TEST(Wildcard, MatchesNamesLikeAWindowsListing)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    const std::vector<Case> cases = {
        {"*.mp3", "song.mp3", true},
        {"*.mp3", "SONG.MP3", true},
        {"*.MP3", "a.mp3", true},
        {"*.mp3", ".mp3", true},
        {"*.mp3", "a.mp3.bak", false},
        {"*.mp3", "amp3", false},
        {"?.mp3", "a.mp3", true},
        {"?.mp3", "ab.mp3", false},
        {"?.mp3", ".mp3", false},
        {"a*b*c", "aXbYc", true},
        {"a*b*c", "acb", false},
        {"ab*ab", "ab", false},
        {"ab*ab", "abab", true},
        {"a*a", "a", false},
        {"**a**", "ba", true},
        {"*aab*", "aaab", true}, // runs between stars that overlap themselves
        {"*abac*", "ababac", true},
        {"*abac*", "ababa", false},
        {"x*a?b*y", "xaaabby", true},
        {"x*abc*bcd*y", "xabcdy", false}, // runs may not share characters
        {"*", "anything", true},
        {"*a", "", false},
        {"*.*", "noext", false},
        {"song.mp3", "Song.Mp3", true},
        {"song.mp3", "song.mp", false},
        {"[ab].mp3", "[ab].mp3", true}, // brackets are plain characters
        {"[ab].mp3", "a.mp3", false},
        {"é*.mp3", "Élan.mp3", true}, // non-ASCII letters ignore case too
        {"σοφος.mp3", "ΣΟΦΟΣ.MP3", true},
        {"a?c.mp3", "aéc.mp3", true}, // ? is one character, not one byte
        {"?.mp3", "\xff.mp3", true},  // a byte that is not UTF-8 is one character
        {"*.mp3", "b\xff\xfe.mp3", true},
        {"", "a.mp3", false},          // empty pattern: nothing
        {"..\\*.mp3", "a.mp3", false}, // a folder part: nothing
        {"../*", "a.mp3", false},
        {"sub/*.mp3", "a.mp3", false},
        {"\\a.mp3", "a.mp3", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WildcardPattern(c.pattern).matches(c.name), c.matches)
            << "pattern " << c.pattern << " name " << c.name;
    }
}

TEST(Wildcard, ManyStarsAgainstALongNameAnswerAtOnce)
{
    std::string pattern;
    for (int i = 0; i < 1000; ++i) {
        pattern += "*a";
    }
    const WildcardPattern many(pattern);
    EXPECT_TRUE(many.matches(std::string(10'000, 'a')));
    EXPECT_FALSE(many.matches(std::string(10'000, 'b')));
    EXPECT_FALSE(many.matches(std::string(999, 'a')));
    EXPECT_FALSE(WildcardPattern(pattern + "b").matches(std::string(10'000, 'a')));
    const std::string nearMiss = "*" + std::string(5'000, 'a') + "b*";
    EXPECT_FALSE(WildcardPattern(nearMiss).matches(std::string(10'000, 'a')));
}

} // namespace
} // namespace tunelode::scan
