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
        {"?.mp3", "\xef\xbf\xbd.mp3", true},    // U+FFFD itself
        {"\xef\xbf\xbd.mp3", "\xff.mp3", true}, // U+FFFD matches what shows as U+FFFD
        {"\xef\xbf\xbd.mp3", "\xef\xbf\xbd.mp3", true},
        {"\xef\xbf\xbd.mp3", "a.mp3", false},
        {"caf\xef\xbf\xbd*", "caf\xe9.mp3", true}, // a Latin-1 name typed as it shows
        // Trailing dots and spaces are ignored.
        {"*.mp3.", "song.mp3", true},
        {"*.MP3 ", "song.mp3", true},
        {"*.mp3. .", "song.mp3", true},
        {"*.mp3.", "song.mp3.bak", false},
        {"a.b*.", "a.bcd.mp3", true}, // a dot is left: the trailing one is just ignored
        {" ", "a", false},            // nothing left: nothing
        {"...", "a", false},
        // A trailing dot with no other dot: names without an extension.
        {"*.", "noext", true},
        {"*.", "song.mp3", false},
        {"*.", ".hidden", false},
        {"name.", "name", true},
        {"name.", "NAME", true},
        {"name.", "name.mp3", false},
        {"a*.", "abc", true},
        {"a*.", "abc.d", false},
        {"*. ", "noext", true},
        // A trailing .* also matches without it.
        {"*.*", "noext", true},
        {"*.*", "song.mp3", true},
        {"*.*", "a.b.c", true},
        {"*.* ", "noext", true},
        {"song.*", "song", true},
        {"song.*", "song.mp3", true},
        {"song.*", "songs", false},
        {"*b.*", "a.ab", true},
        {"*.m*", "noext", false}, // only a trailing .* does
        {"song.mp3", "Song.Mp3", true},
        {"song.mp3", "song.mp", false},
        {"[ab].mp3", "[ab].mp3", true}, // brackets are plain characters
        {"[ab].mp3", "a.mp3", false},
        {"é*.mp3", "Élan.mp3", true}, // non-ASCII letters ignore case too
        {"σοφος.mp3", "ΣΟΦΟΣ.MP3", true},
        {"?lan.mp3", "ÉLAN.MP3", true}, // ASCII and other letters mixed in one name
        {"?lan.mp3", "ÉLANS.MP3", false},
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
    EXPECT_TRUE(WildcardPattern(pattern + ".*").matches(std::string(10'000, 'a'))); // matched twice at most
    EXPECT_FALSE(WildcardPattern(pattern + std::string(5'000, '.')).matches(std::string(10'000, 'a') + "."));
}

} // namespace
} // namespace tunelode::scan
