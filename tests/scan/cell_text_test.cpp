// What a list cell draws for a stored name: nothing in a name can hide
// itself or reorder what is around it.
#include "text/cell_text.h"

#include <gtest/gtest.h>

namespace {

TEST(CellText, ShowsControlAndDirectionCharactersAndIsolatesRightToLeftText)
{
    struct Case {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {"song.mp3", "song.mp3"}, // plain text is shown as stored
        {"C:\\Music\\Jazz", "C:\\Music\\Jazz"},
        {"new\nline.mp3", "new\u240Aline.mp3"}, // a newline is a visible symbol, not a break
        {"tab\there\r.mp3", "tab\u2409here\u240D.mp3"},
        {"nul\x01\x1f\x7f.mp3", "nul\u2401\u241F\u2421.mp3"},
        {"c1\u0085.mp3", "c1<U+0085>.mp3"},
        {"evil\u202Egpm.exe", "evil<U+202E>gpm.exe"}, // the override cannot turn "exe.mpg" around
        {"\u2067x\u2069.mp3", "<U+2067>x<U+2069>.mp3"},
        {"\u05E9\u05DC\u05D5\u05DD.mp3", "\u2068\u05E9\u05DC\u05D5\u05DD.mp3\u2069"}, // Hebrew: isolated
        {"\u0645\u0648\nx", "\u2068\u0645\u0648\u240Ax\u2069"},
        {"caf\xC3\xA9 \xFF.mp3", "caf\xC3\xA9 \uFFFD.mp3"}, // bytes that are not text stay U+FFFD
    };
    for (const Case& c : cases)
        EXPECT_EQ(tunelode::text::CellText(c.stored), c.shown) << c.stored;
}

TEST(CellText, ALongTextShowsItsFirstCharactersAndAnEllipsis)
{
    using tunelode::text::CellText;
    using tunelode::text::kMostShownCharacters;
    const std::string fits(kMostShownCharacters, 'a');
    EXPECT_EQ(CellText(fits), fits);
    std::string wide; // two-byte characters, one more than fits
    for (std::size_t i = 0; i <= kMostShownCharacters; ++i)
        wide += "\xC3\xA9";
    EXPECT_EQ(CellText(wide), wide.substr(0, 2 * (kMostShownCharacters - 1)) + "\u2026");
    const std::string deep = std::string(200'000, '/') + "\n";
    EXPECT_EQ(CellText(deep), std::string(kMostShownCharacters - 1, '/') + "\u2026");
}

} // namespace
