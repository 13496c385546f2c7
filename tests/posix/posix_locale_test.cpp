/*
 * Tests two locale-dependent pieces: PosixCollator's sort keys and the decimal separator
 * UserNumberLocale picks up. For the code-point locales C, C.UTF-8 and POSIX, the keys must equal
 * transformedKey for 20,001 generated texts, and keys of whole UTF-8 parts must concatenate.
 * Locales the machine lacks are compiled with localedef into temporary folders and selected
 * through LOCPATH and LC_ALL. ScopedEnv sets those variables and restores them afterwards. A test
 * skips when localedef cannot build its locale.
 */
#include "platform/posix/posix_collator.h"
#include "platform/posix/user_number_locale.h"
#include "text/utf8_text.h"

#include "tests/posix/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

// glibc keeps the folder list of each newlocale() made under LOCPATH for the
// life of the process; a leak checker must not count it against these tests.
extern "C" const char* __lsan_default_suppressions() { return "leak:__argz_add_sep\n"; }

namespace tunelode::posix {
namespace {

TEST(PosixCollator, OrdersIgnoringCaseInTheCLocale)
{
    const PosixCollator collator("C");
    const auto key = [&](const char* text) { return collator.sortKey(text); };
    // The empty text sorts before any other, and a prefix before its longer form.
    EXPECT_LT(key(""), key("a"));
    // Even in the C locale the keys ignore case.
    EXPECT_LT(key("apple"), key("Banana")); // not "B" before "a" as bytes would
    EXPECT_LT(key("Banana"), key("cherry"));
    EXPECT_LT(key("song"), key("song2"));
    EXPECT_EQ(key("ROCK.MP3"), key("rock.mp3"));
    EXPECT_EQ(key("\xc3\x89t\xc3\xa9"), key("\xc3\xa9T\xc3\x89")); // "Été", "éTÉ"
    EXPECT_EQ(key("caf\xe9"), key("CAF\xef\xbf\xbd"));             // a stray byte is U+FFFD
}

// Texts of every kind: ASCII with capitals, controls and NUL, accented
// Latin, Greek, CJK, four-byte code points, U+FFFD, stray and cut bytes.
std::vector<std::string> GeneratedTexts()
{
    const std::vector<std::string> pieces = {"a",
                                             "Z",
                                             "0",
                                             " ",
                                             "\\",
                                             "~",
                                             "\x01",
                                             std::string(1, '\0'),
                                             "\x7f",
                                             "\xc3\x89",
                                             "\xc3\xa9",
                                             "\xc3\x9f",
                                             "\xce\xa3",
                                             "\xcf\x82",
                                             "\xe4\xb8\xad",
                                             "\xef\xbf\xbd",
                                             "\xf0\x9f\x8e\xb5",
                                             "\xff",
                                             "\xc3",
                                             "\xe4\xb8",
                                             "\xed\xa0\x80",
                                             "\xc0\xaf",
                                             "\xc4\xb0",
                                             "\xe1\xba\x9e",
                                             "\xf4\x8f\xbf\xbf"};
    // The fixed seed makes the texts identical on every run, so a reported index can be
    // reproduced.
    std::mt19937 random(3);
    std::vector<std::string> texts = {""};
    for (int i = 0; i < 20'000; ++i) {
        std::string text;
        // Each generated text joins 0 to 11 random pieces. The first text is the empty one.
        for (std::size_t n = random() % 12; n > 0; --n)
            text += pieces[random() % pieces.size()];
        texts.push_back(text);
    }
    return texts;
}

TEST(PosixCollator, CodePointLocalesGiveTheKeysOfWcsxfrmWithoutIt)
{
    const std::vector<std::string> texts = GeneratedTexts();
    for (const char* name : {"C", "C.UTF-8", "POSIX"}) {
        const PosixCollator collator(name);
        EXPECT_TRUE(collator.keysConcatenate()) << name;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // The first mismatch stops the loop, which keeps the report down to one failure per
            // run.
            ASSERT_EQ(collator.sortKey(texts[i]), collator.transformedKey(texts[i])) << name << " text " << i;
            // Parts that are whole UTF-8 key one after the other.
            const std::string a = text::DisplayText(texts[i]),
                              b = text::DisplayText(texts[(i * 7) % texts.size()]);
            // Whole UTF-8 is required because a cut sequence at the end of a could combine with
            // the start of b into a different code point. Multiplying i by 7 pairs each text with
            // one far from it.
            ASSERT_EQ(collator.sortKey(a + b), collator.sortKey(a) + collator.sortKey(b))
                << name << " text " << i;
        }
    }
}

TEST(PosixCollator, FallsBackWhenTheLocaleIsMissing)
{
    // An unknown locale name must still give working case-folded keys, so "a" sorts before "B".
    const PosixCollator collator("xx_NOWHERE.UTF-8");
    EXPECT_LT(collator.sortKey("a"), collator.sortKey("B"));
}

// Sets a variable for one test, restoring it afterwards.
class ScopedEnv {
public:
    // Only the name pointer is kept, so the string it points to must outlive this object. The old
    // value is copied, so the restore does not depend on getenv's buffer.
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        ::setenv(name, value, 1);
    }
    // Restores the saved value, or unsets the variable when none was saved.
    ~ScopedEnv() { old_.empty() ? ::unsetenv(name_) : ::setenv(name_, old_.c_str(), 1); }

private:
    const char* name_;
    std::string old_;
};

TEST(UserNumberLocale, IsThePointInTheCLocaleAndWhenTheLocaleIsMissing)
{
    for (const char* name : {"C", "xx_NOWHERE.UTF-8"}) {
        // A new UserNumberLocale is built while each LC_ALL value is in force.
        const ScopedEnv env("LC_ALL", name);
        EXPECT_EQ(UserNumberLocale().decimalSeparator, ".") << name;
    }
}

TEST(UserNumberLocale, ASeparatorThatIsADigitOrEmptyGivesThePoint)
{
    // Locales made for the test: only their number conventions matter.
    const TempFolder folder;
    // "<U0035>" is localedef's symbolic form of the digit 5, which the check below expects. The
    // empty string gives no decimal point at all.
    for (const std::string point : {"<U0035>", ""}) {
        const std::string name = point.empty() ? "xx_EMPTY.UTF-8" : "xx_DIGIT.UTF-8";
        const std::string source = folder / (name + ".src");
        std::FILE* file = std::fopen(source.c_str(), "w");
        ASSERT_TRUE(file);
        // LC_CTYPE is copied from en_US, so only LC_NUMERIC is made up for the test.
        std::fprintf(file,
                     "LC_CTYPE\ncopy \"en_US\"\nEND LC_CTYPE\nLC_NUMERIC\ndecimal_point \"%s\"\n"
                     "thousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n",
                     point.c_str());
        std::fclose(file);
        const std::string command =
            "localedef -c -i '" + source + "' -f UTF-8 '" + (folder / name) + "' >/dev/null 2>&1";
        // The exit status is ignored here. A failed build shows when newlocale returns null, and
        // the test then skips.
        std::system(command.c_str());

        const ScopedEnv path("LOCPATH", folder.path().c_str());
        const ScopedEnv all("LC_ALL", name.c_str());
        locale_t made = ::newlocale(LC_NUMERIC_MASK, name.c_str(), nullptr);
        if (!made)
            GTEST_SKIP() << "localedef cannot build " << name << " here";
        // Reading the separator straight from the built locale confirms it really is "5" or empty.
        // The "." expected below then comes from UserNumberLocale rejecting it, not from a failed
        // build.
        const std::string separator = ::nl_langinfo_l(RADIXCHAR, made);
        ::freelocale(made);
        EXPECT_EQ(separator, point.empty() ? "" : "5");
        EXPECT_EQ(UserNumberLocale().decimalSeparator, ".") << name;
    }
}

// A German locale compiled into a temporary folder for these tests, so they
// do not depend on the locales this machine happens to have generated.
class GermanLocaleTest : public ::testing::Test {
protected:
    // The locale is built once for the whole suite. LOCPATH is set only for the probe, whose
    // result decides whether SetUp skips each test.
    static void SetUpTestSuite()
    {
        folder_ = new TempFolder;
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + (*folder_ / "de_DE.UTF-8") + "' >/dev/null 2>&1";
        std::system(command.c_str());
        const ScopedEnv path("LOCPATH", folder_->path().c_str());
        locale_t german = ::newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr);
        available_ = german != nullptr;
        if (german) {
            ::freelocale(german);
        }
    }
    static void TearDownTestSuite() { delete folder_; }

    // Each test gets LOCPATH and LC_ALL through the optionals. These are destroyed with the
    // fixture, which restores both variables.
    void SetUp() override
    {
        if (!available_) {
            GTEST_SKIP() << "localedef cannot build de_DE.UTF-8 here";
        }
        path_.emplace("LOCPATH", folder_->path().c_str());
        all_.emplace("LC_ALL", "de_DE.UTF-8");
    }

private:
    // Heap-held so that the folder lives from SetUpTestSuite until TearDownTestSuite deletes it.
    static inline TempFolder* folder_ = nullptr;
    static inline bool available_ = false;
    std::optional<ScopedEnv> path_;
    std::optional<ScopedEnv> all_;
};

TEST_F(GermanLocaleTest, NumbersUseTheComma) { EXPECT_EQ(UserNumberLocale().decimalSeparator, ","); }

TEST_F(GermanLocaleTest, CollationPlacesUmlautsWithTheirLetters)
{
    // A default-built collator takes its locale from the LC_ALL set in SetUp.
    const PosixCollator collator;
    // In code point order "Äpfel" would follow "birne"; German keeps it by "apfel".
    EXPECT_LT(collator.sortKey("apfel"), collator.sortKey("\xc3\x84pfel"));
    EXPECT_LT(collator.sortKey("\xc3\x84pfel"), collator.sortKey("birne"));
    // Case is ignored for umlauts as well.
    EXPECT_EQ(collator.sortKey("\xc3\x84PFEL"), collator.sortKey("\xc3\xa4pfel"));
    EXPECT_FALSE(collator.keysConcatenate()); // its keys hold several levels
}

} // namespace
} // namespace tunelode::posix
