// Ordering many sort keys against std::stable_sort of the same keys, on key
// sets that make the order split its items again and again: long runs of
// keys that begin alike, runs of equal keys, keys that are others with zero
// bytes after them, keys alike far past where the order first compares
// them, and short keys over a tiny alphabet.
#include "list/key_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace tunelode::list {
namespace {

// The text is its own key.
class BytesCollator : public platform::Collator {
public:
    // Returning the text unchanged makes the key order the byte order of std::string itself, so
    // std::stable_sort with operator< on the same strings is an exact reference. std::string
    // compares bytes as unsigned char, so a zero byte sorts before every other byte and '\xff'
    // after all of them.
    std::string sortKey(std::string_view text) const override { return std::string(text); }
};

// A named key set. make draws only from the generator it is handed, so a set comes out the same
// each time it is made from the same seed.
struct KeySet {
    const char* name;
    std::function<std::vector<std::string>(std::mt19937&)> make;
};

// Each key is prefix, a number below one million, then ".mp3". Numbers compare as text, so "track
// 10.mp3" sorts before "track 9.mp3". With 60'000 draws some numbers repeat, which gives runs of
// equal keys.
std::vector<std::string> Numbered(std::mt19937& random, const std::string& prefix, std::size_t count)
{
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < count; ++i)
        keys.push_back(prefix + std::to_string(random() % 1'000'000) + ".mp3");
    return keys;
}

const KeySet kKeySets[] = {
    {"one name apart from a run of numbered ones",
     [](std::mt19937& random) {
         std::vector<std::string> keys = Numbered(random, "track ", 60'000);
         // "abc.mp3" sorts before every "track " key, so the order must move it from position
         // 30'000 to the front.
         keys.insert(keys.begin() + 30'000, "abc.mp3");
         return keys;
     }},
    {"runs that share 300 bytes, then numbered",
     [](std::mt19937& random) {
         std::vector<std::string> keys = Numbered(random, std::string(300, 'x'), 30'000);
         // The digits '0' to '9' all sort below 'y', so every key of the first half comes before
         // every key of the second. The shuffle then mixes the two halves.
         const std::vector<std::string> more = Numbered(random, std::string(300, 'x') + "y", 30'000);
         keys.insert(keys.end(), more.begin(), more.end());
         std::shuffle(keys.begin(), keys.end(), random);
         return keys;
     }},
    {"equal keys, and the same with zero bytes after",
     [](std::mt19937& random) {
         std::vector<std::string> keys;
         // Three draws in four give plain "cover.jpg". The fourth gives 0, 1 or 2 zero bytes after
         // it. A longer key sorts after its own prefix, and equal keys must keep their input
         // order.
         for (int i = 0; i < 60'000; ++i)
             keys.push_back(std::string("cover.jpg") +
                            std::string(random() % 4 == 0 ? random() % 3 : 0, '\0'));
         return keys;
     }},
    {"names alike for 40 bytes after their first letter, some with zero bytes after",
     [](std::mt19937& random) {
         std::vector<std::string> keys;
         for (int i = 0; i < 70'000; ++i)
             keys.push_back(std::string(1, "ab"[random() % 2]) + std::string(40, 'n') +
                            std::to_string(random() % 5'000) + std::string(random() % 8 == 0 ? 1 : 0, '\0'));
         return keys;
     }},
    {"a few keys", [](std::mt19937& random) { return Numbered(random, "", 30); }},
    {"short keys over zero, one, two letters and the highest byte",
     [](std::mt19937& random) {
         // Lengths run from 0 to 11, so empty keys occur, and so do keys that are prefixes of one
         // another.
         const char letters[] = {'\0', '\1', 'a', 'b', '\xff'};
         std::vector<std::string> keys;
         for (int i = 0; i < 80'000; ++i) {
             std::string key(random() % 12, 'a');
             for (char& c : key)
                 c = letters[random() % 5];
             keys.push_back(key);
         }
         return keys;
     }},
};

TEST(KeyOrder, GivesTheStableOrderOfTheKeys)
{
    const BytesCollator collator;
    // This flag stays false for the whole test. Both KeyTable and OrderByKeys take it.
    const std::atomic<bool> never{false};
    for (const KeySet& set : kKeySets) {
        // Reseeding for each set keeps one set's keys independent of how many draws the sets
        // before it used.
        std::mt19937 random(5);
        const std::vector<std::string> texts = set.make(random);
        const KeyTable keys(
            texts.size(), [&](std::size_t i) { return texts[i]; }, collator, never);
        for (const bool descending : {false, true}) {
            SCOPED_TRACE(testing::Message() << set.name << (descending ? ", descending" : ""));
            // The expected order is the indexes 0..n-1, stably sorted by their text. Descending
            // compares b < a, so ties keep ascending input order in both directions, and
            // OrderByKeys must match that index for index.
            std::vector<std::uint32_t> expected(texts.size());
            std::iota(expected.begin(), expected.end(), 0u);
            std::stable_sort(expected.begin(), expected.end(), [&](std::uint32_t a, std::uint32_t b) {
                return descending ? texts[b] < texts[a] : texts[a] < texts[b];
            });
            EXPECT_EQ(OrderByKeys(keys, descending, never), expected);
        }
    }
}

} // namespace
} // namespace tunelode::list
