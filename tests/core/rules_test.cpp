// The rules the core lays over every realisation: the in-memory stand-in for
// a settings write the store refuses, how often the event pump runs, and
// which decimal separators number texts can use.
#include "rules/memory_fallback_settings.h"
#include "rules/throttled_pump.h"
#include "rules/usable_number_locale.h"
#include "tests/fakes/fake_services.h"
#include "tests/fakes/recording_pump.h"

#include <gtest/gtest.h>

using namespace tunelode;
using namespace std::chrono_literals;

TEST(MemoryFallbackSettings, MemoryStandsInOnlyForARefusedWrite)
{
    fakes::FakeSettings store;
    rules::MemoryFallbackSettings settings(store);

    // A write the store takes is read from the store, also after another
    // program changes it.
    EXPECT_TRUE(settings.write("Tunelode", "Settings", "NewPattern", "0"));
    store.setNewPattern("abc");
    EXPECT_EQ(settings.read("Tunelode", "Settings", "NewPattern"), "abc");

    // A refused write reads back from memory, for that key only.
    store.refuseWrites_ = true;
    EXPECT_FALSE(settings.write("Tunelode", "Settings", "NewPattern", "1"));
    EXPECT_EQ(settings.read("Tunelode", "Settings", "NewPattern"), "1");
    EXPECT_EQ(store.newPattern(), "abc");
    store.values_["Tunelode/Settings/Other"] = "kept";
    EXPECT_EQ(settings.read("Tunelode", "Settings", "Other"), "kept");

    // Once the store takes the key again, memory has no say.
    store.refuseWrites_ = false;
    EXPECT_TRUE(settings.write("Tunelode", "Settings", "NewPattern", "0"));
    store.setNewPattern("def");
    EXPECT_EQ(settings.read("Tunelode", "Settings", "NewPattern"), "def");
}

TEST(MemoryFallbackSettings, WritesOnlyWhenTheProgramWrites)
{
    fakes::FakeSettings store;
    store.refuseWrites_ = true;
    {
        rules::MemoryFallbackSettings settings(store);
        settings.write("Tunelode", "Settings", "NewPattern", "1");
        store.refuseWrites_ = false;
        settings.read("Tunelode", "Settings", "NewPattern");
    }
    EXPECT_EQ(store.writes_, 1); // no retry, no write at the end
    EXPECT_EQ(store.newPattern(), "");
}

TEST(ThrottledPump, SkipsCallsLessThanTenMillisecondsAfterTheLastRun)
{
    fakes::RecordingPump events;
    auto now = std::chrono::steady_clock::time_point{};
    rules::ThrottledPump pump(events, [&] { return now; });

    pump.pump(); // the first call always runs
    EXPECT_EQ(events.count(), 1);
    now += 9ms;
    pump.pump();
    EXPECT_EQ(events.count(), 1);
    now += 1ms;
    pump.pump();
    EXPECT_EQ(events.count(), 2);

    // The gap counts from the end of a run: a run that took 30 ms is not
    // followed by another at once.
    events.onPump([&] { now += 30ms; });
    now += 10ms;
    pump.pump();
    EXPECT_EQ(events.count(), 3);
    events.onPump(nullptr);
    now += 5ms;
    pump.pump();
    EXPECT_EQ(events.count(), 3);
}

TEST(NumberLocale, ASeparatorThatIsEmptyOrHoldsADigitFallsBackToThePoint)
{
    const struct {
        const char* separator;
        const char* used;
    } cases[] = {{",", ","}, {".", "."}, {"\u066b", "\u066b"}, {"", "."},
                 {"5", "."}, {"0", "."}, {",9", "."}};
    for (const auto& c : cases)
        EXPECT_EQ(rules::UsableNumberLocale(c.separator).decimalSeparator, c.used) << c.separator;
}
