// The sort order against the plain definition: every row's whole cell text
// keyed by the collator, the keys compared byte by byte, equal keys in the
// rows' order in either direction.
#include "list/sort_order.h"

#include "text/folder_text.h"
#include "text/utf8_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace tunelode::list {
namespace {

// Keys of code points one after the other, some with zero bytes inside (a
// key shorter than another is not the same as one padded with zeros);
// letters A-Z fold to a-z. Concatenating, as it may say or not.
class CodePointCollator : public platform::Collator {
public:
    explicit CodePointCollator(bool concatenates) : concatenates_(concatenates) {}
    std::string sortKey(std::string_view utf8) const override
    {
        std::string key;
        for (std::size_t pos = 0; pos < utf8.size();) {
            char32_t c = text::NextCodePoint(utf8, pos);
            if (c >= 'A' && c <= 'Z')
                c += 'a' - 'A';
            if (c < 0x80) {
                key += static_cast<char>(c);
            } else {
                key += static_cast<char>(0x80 | (c >> 16));
                key += static_cast<char>((c >> 8) & 0xFF);
                key += static_cast<char>(c & 0xFF);
            }
        }
        return key;
    }
    bool keysConcatenate() const override { return concatenates_; }

private:
    bool concatenates_;
};

// Names that tell orders apart: case, accents, punctuation that sorts before
// and after the backslash, digits, bytes that are not UTF-8 and U+FFFD,
// zero bytes in keys, long shared beginnings, and names that are the
// beginnings of others.
const std::vector<std::string> kNames = {"a",
                                         "A",
                                         "a b",
                                         "a\\b",
                                         "a!",
                                         "a~",
                                         "ab",
                                         "Ab",
                                         "\xc3\xa9",
                                         "\xc3\x89",
                                         "e",
                                         "f",
                                         "caf\xe9",
                                         "caf\xef\xbf\xbd",
                                         "\xff",
                                         "\xef\xbf\xbd",
                                         "\xc4\x80",
                                         "\xc4\x81",
                                         "\xc5\x80",
                                         "\xf0\x9f\x8e\xb5",
                                         "10",
                                         "9",
                                         "09",
                                         "track 1",
                                         "Track 1",
                                         "track 10",
                                         std::string(300, 'x') + "1",
                                         std::string(300, 'x'),
                                         std::string(300, 'x') + "0",
                                         "x",
                                         "song.mp3",
                                         "SONG.MP3",
                                         "song.mp3 ",
                                         "song"};

class SortOrderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::mt19937 random(7);
        // Folders: siblings named as above under two drives, chains of
        // single letters and of long names, and a few thousand plain ones.
        for (const char letter : {'c', 'd'}) {
            const platform::FolderRef root = platform::Folder::root(letter, "/");
            folders_.push_back(root);
            for (const std::string& name : kNames) {
                folders_.push_back(platform::Folder::child(root, name));
                folders_.push_back(
                    platform::Folder::child(folders_.back(), kNames[random() % kNames.size()]));
            }
        }
        for (const std::string& name : {std::string("d"), std::string(255, 'z'), std::string("a b")}) {
            platform::FolderRef deep = folders_[1];
            for (int level = 0; level < 300; ++level) {
                deep = platform::Folder::child(deep, level % 50 == 7 ? name + "!" : name);
                folders_.push_back(deep);
            }
        }
        for (int i = 0; i < 25'000; ++i)
            folders_.push_back(
                platform::Folder::child(folders_[random() % 60], "F" + std::to_string(i % 20'000)));
        folders_.push_back(nullptr); // a row without a folder
    }

    // `count` rows: names and folders from the tables, sizes repeating; to
    // sort, all but a few, in an order of their own with runs of places.
    void fill(std::size_t count, std::size_t foldersUsed)
    {
        std::mt19937 random(11);
        for (std::size_t i = 0; i < count; ++i) {
            std::string name = kNames[random() % kNames.size()];
            if (random() % 3 == 0)
                name += std::to_string(random() % 5000);
            const std::uint32_t at = store_.add(name, name, i, 0);
            store_.setSizeText(at,
                               std::to_string(random() % 30) + "." + std::to_string(random() % 10) + " Mb");
            store_.setFolder(
                at, folders_[foldersUsed == folders_.size() ? i % foldersUsed : random() % foldersUsed]);
            if (random() % 50 != 0)
                places_.push_back(at);
        }
        for (std::size_t i = 0; i + 100 < places_.size(); i += 100)
            std::rotate(places_.begin() + i, places_.begin() + i + random() % 100, places_.begin() + i + 100);
        std::shuffle(places_.begin(), places_.begin() + places_.size() / 3, random);
    }

    std::vector<std::uint32_t> order(int column, bool descending, const platform::Collator& collator,
                                     const std::atomic<bool>& stop) const
    {
        return SortOrder(store_.blocks(), places_, column, descending, collator, stop);
    }

    std::string cellText(const Row& row, int column) const
    {
        switch (column) {
        case 0: return std::string(row.text());
        case 1: return row.folder ? text::FolderText(*row.folder) : "";
        default: return std::string(row.sizeText());
        }
    }

    std::vector<std::uint32_t> expected(int column, bool descending, const platform::Collator& collator) const
    {
        std::vector<std::string> keys;
        for (const std::uint32_t place : places_)
            keys.push_back(collator.sortKey(cellText(store_[place], column)));
        std::vector<std::uint32_t> order(places_.size());
        for (std::uint32_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
            return descending ? keys[b] < keys[a] : keys[a] < keys[b];
        });
        return order;
    }

    std::vector<platform::FolderRef> folders_;
    CodePointCollator plain_{false};
    RowStore store_;
    std::vector<std::uint32_t> places_;
    const std::atomic<bool> never_{false};
};

TEST_F(SortOrderTest, EveryColumnAndDirectionGivesThePlainOrder)
{
    // More rows than folders, so that rows share folders; enough of both
    // that keys are made and sorted on several threads.
    fill(60'000, folders_.size());
    const CodePointCollator concatenating(true);
    for (const platform::Collator* collator : {static_cast<const platform::Collator*>(&plain_),
                                               static_cast<const platform::Collator*>(&concatenating)}) {
        for (int column = 0; column < 3; ++column) {
            for (const bool descending : {false, true}) {
                SCOPED_TRACE(testing::Message() << "column " << column << (descending ? " descending" : "")
                                                << (collator->keysConcatenate() ? ", by folder parts" : ""));
                EXPECT_EQ(order(column, descending, *collator, never_),
                          expected(column, descending, *collator));
            }
        }
    }
}

TEST_F(SortOrderTest, FewRowsAndFewFoldersOnOneThread)
{
    fill(500, 80);
    const CodePointCollator concatenating(true);
    for (const bool descending : {false, true}) {
        EXPECT_EQ(order(1, descending, concatenating, never_), expected(1, descending, plain_));
        EXPECT_EQ(order(0, descending, plain_, never_), expected(0, descending, plain_));
    }
    EXPECT_TRUE(SortOrder(store_.blocks(), {}, 1, false, concatenating, never_).empty());
}

TEST_F(SortOrderTest, GivesUpWhenStopped)
{
    fill(30'000, folders_.size());
    const std::atomic<bool> stop{true};
    for (int column = 0; column < 3; ++column)
        EXPECT_TRUE(order(column, false, plain_, stop).empty());
}

} // namespace
} // namespace tunelode::list
