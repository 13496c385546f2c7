#include "posix/posix_collator.h"
#include "posix/user_number_locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <locale.h>

namespace tunelode::posix {
namespace {

TEST(PosixCollator, OrdersIgnoringCaseInTheCLocale)
{
    const PosixCollator collator("C");
    const auto key = [&](const char* text) { return collator.sortKey(text); };
    EXPECT_LT(key(""), key("a"));
    EXPECT_LT(key("apple"), key("Banana"));   // not "B" before "a" as bytes would
    EXPECT_LT(key("Banana"), key("cherry"));
    EXPECT_LT(key("song"), key("song2"));
    EXPECT_EQ(key("ROCK.MP3"), key("rock.mp3"));
    EXPECT_EQ(key("\xc3\x89t\xc3\xa9"), key("\xc3\xa9T\xc3\x89")); // "Été", "éTÉ"
    EXPECT_EQ(key("caf\xe9"), key("CAF\xef\xbf\xbd"));             // a stray byte is U+FFFD
}

TEST(PosixCollator, FallsBackWhenTheLocaleIsMissing)
{
    const PosixCollator collator("xx_NOWHERE.UTF-8");
    EXPECT_LT(collator.sortKey("a"), collator.sortKey("B"));
}

// Sets a variable for one test, restoring it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() { old_.empty() ? ::unsetenv(name_) : ::setenv(name_, old_.c_str(), 1); }

private:
    const char* name_;
    std::string old_;
};

TEST(UserNumberLocale, ReadsTheDecimalSeparatorFromTheEnvironment)
{
    {
        const ScopedEnv env("LC_ALL", "C");
        EXPECT_EQ(userNumberLocale().decimalSeparator, ".");
    }
    {
        const ScopedEnv env("LC_ALL", "xx_NOWHERE.UTF-8");
        EXPECT_EQ(userNumberLocale().decimalSeparator, ".");
    }
    locale_t german = ::newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", nullptr);
    if (german == nullptr) {
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    }
    ::freelocale(german);
    const ScopedEnv env("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(userNumberLocale().decimalSeparator, ",");
}

} // namespace
} // namespace tunelode::posix
