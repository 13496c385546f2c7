#include "tests/contract/file_system_contract.h"

#include "text/folder_text.h"
#include "text/utf8_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tunelode::contract {
namespace {

using platform::EntryKind;

struct Entry {
    EntryKind kind;
    std::uint64_t length; // for listable files

    bool operator==(const Entry&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Entry& e)
    {
        return out << static_cast<int>(e.kind) << "/" << e.length;
    }
};
using Listing = std::map<std::string, Entry>;

// One folder of the tree: the names leading to it below the root, its folder
// text after the drive letter, and its entries, by the names the list shows.
struct FolderCase {
    std::vector<std::string> below;
    std::string text;
    Listing entries;
};

const std::string kNotText = "d\xEF\xBF\xBDmo"; // made as Latin-1 bytes, not UTF-8

const std::vector<FolderCase>& Tree()
{
    static const std::vector<FolderCase> cases = {
        {{},
         ":",
         {
             {"song.mp3", {EntryKind::ListableFile, 3}},
             {"locked.mp3", {EntryKind::ListableFile, 2}}, // read-only files are listed
             {".hidden.mp3", {EntryKind::Other, 0}},       // hidden
             {"Music", {EntryKind::Subfolder, 0}},
             {".cache", {EntryKind::Subfolder, 0}}, // hidden folders are walked
             {"Acts", {EntryKind::Subfolder, 0}},
             {"folder.mp3", {EntryKind::Subfolder, 0}}, // a folder, whatever its name
             {kNotText, {EntryKind::Subfolder, 0}},
             {"linked", {EntryKind::Other, 0}}, // links to folders are not followed
         }},
        {{"Music"},
         ":\\Music",
         {
             {"Rock", {EntryKind::Subfolder, 0}},
             {"big.wav", {EntryKind::ListableFile, 5ull << 30}}, // past 32 bits, sparse
         }},
        {{"Music", "Rock"}, ":\\Music\\Rock", {{"deep.mp3", {EntryKind::ListableFile, 7}}}},
        {{".cache"}, ":\\.cache", {{"cached.mp3", {EntryKind::ListableFile, 5}}}},
        {{kNotText}, ":\\" + kNotText, {{"caf\xEF\xBF\xBD.mp3", {EntryKind::ListableFile, 2}}}},
    };
    return cases;
}

// A folder's entries by shown name, and the native name behind each.
struct Read {
    Listing entries;
    std::map<std::string, std::string> native;
};

Read ReadAll(platform::OpenFolder& folder)
{
    Read read;
    platform::FolderEntry entry;
    while (folder.nextEntry(entry)) {
        std::uint64_t length = 0;
        if (entry.kind == EntryKind::ListableFile)
            length = folder.fileLength(entry.name).value_or(~0ull);
        const std::string shown = text::DisplayText(entry.name);
        read.entries[shown] = {entry.kind, length};
        read.native[shown] = std::string(entry.name);
    }
    return read;
}

std::string Letter(const Realisation& r)
{
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(r.drive.text[0]))));
}

} // namespace

void CheckEntriesAndTexts(const Realisation& r)
{
    for (const FolderCase& c : Tree()) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<platform::OpenFolder> folder = r.fileSystem.openDrive(r.drive);
        for (const std::string& name : c.below) {
            ASSERT_TRUE(folder) << name;
            const Read read = ReadAll(*folder);
            ASSERT_EQ(read.native.count(name), 1u) << name;
            folder = folder->openSubfolder(read.native.at(name));
        }
        ASSERT_TRUE(folder);
        EXPECT_EQ(text::FolderText(*folder->folder()), Letter(r) + c.text);
        EXPECT_EQ(ReadAll(*folder).entries, c.entries);
    }
    auto root = r.fileSystem.openDrive(r.drive);
    ASSERT_TRUE(root);
    EXPECT_FALSE(root->openSubfolder("linked"));
    EXPECT_FALSE(root->openSubfolder("song.mp3"));
    EXPECT_FALSE(root->openSubfolder("absent"));
}

} // namespace tunelode::contract
