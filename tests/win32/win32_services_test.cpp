// The Win32 file system, file actions, settings, collation, number locale and
// drive list, on the fixture drive U: and the Wine prefix's registry.
#include "platform/win32/registry_settings_store.h"
#include "platform/win32/user_number_locale.h"
#include "platform/win32/win32_collator.h"
#include "platform/win32/win32_drive_catalog.h"
#include "platform/win32/win32_file_actions.h"
#include "platform/win32/win32_file_system.h"
#include "tests/win32/fixture_drive.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <map>

namespace tunelode::win32 {
namespace {

using namespace test;
using platform::EntryKind;

class OnDriveU : public ::testing::Test {
protected:
    void SetUp() override { EmptyFolder(servicesDrive); }
    void TearDown() override { EmptyFolder(servicesDrive); }
};

// Every entry of a folder with its kind and, for listable files, its length.
std::map<std::string, std::pair<EntryKind, std::uint64_t>> ReadAll(platform::OpenFolder& folder)
{
    std::map<std::string, std::pair<EntryKind, std::uint64_t>> entries;
    platform::FolderEntry entry;
    while (folder.nextEntry(entry)) {
        std::uint64_t length = 0;
        if (entry.kind == EntryKind::ListableFile)
            length = folder.fileLength(entry.name).value_or(~0ull);
        entries[std::string(entry.name)] = {entry.kind, length};
    }
    return entries;
}

TEST_F(OnDriveU, ListingGivesKindsAndLengthsAndSkipsHiddenAndSystemFiles)
{
    MakeFolders(L"U:\\Music\\.Hidden folder");
    MakeFile(L"U:\\Music\\song.mp3", 3 * 1024 * 1024);
    MakeFile(L"U:\\Music\\big.wav", 5ull << 30); // past 32 bits
    MakeFile(L"U:\\Music\\Ünïcode ♫.mp3", 10);
    MakeFile(L"U:\\Music\\hidden.mp3", 1);
    MakeFile(L"U:\\Music\\system.mp3", 1);
    MakeFile(L"U:\\Music\\.dotted.mp3", 1);
    SetAttributes(L"U:\\Music\\hidden.mp3", FILE_ATTRIBUTE_HIDDEN);
    SetAttributes(L"U:\\Music\\system.mp3", FILE_ATTRIBUTE_SYSTEM);
    SetAttributes(L"U:\\Music\\.Hidden folder", FILE_ATTRIBUTE_HIDDEN);

    Win32FileSystem fileSystem;
    auto root = fileSystem.openDrive("u:");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->folder()->text, "U:");
    EXPECT_EQ(root->folder()->native, "U:\\");
    auto music = root->openSubfolder("Music");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->folder()->text, "U:\\Music");
    EXPECT_EQ(music->folder()->native, "U:\\Music\\");

    const auto entries = ReadAll(*music);
    const std::map<std::string, std::pair<EntryKind, std::uint64_t>> expected{
        {"song.mp3", {EntryKind::ListableFile, 3 * 1024 * 1024}},
        {"big.wav", {EntryKind::ListableFile, 5ull << 30}},
        {"Ünïcode ♫.mp3", {EntryKind::ListableFile, 10}},
        {"hidden.mp3", {EntryKind::Other, 0}},
        {"system.mp3", {EntryKind::Other, 0}},
        {".dotted.mp3", {EntryKind::Other, 0}}, // Wine shows Unix dot files as hidden
        {".Hidden folder", {EntryKind::Subfolder, 0}},
    };
    EXPECT_EQ(entries, expected);
    auto hiddenFolder = music->openSubfolder(".Hidden folder");
    ASSERT_TRUE(hiddenFolder);
    EXPECT_EQ(hiddenFolder->folder()->text, "U:\\Music\\.Hidden folder");
}

TEST_F(OnDriveU, MissingDrivesAndFoldersDoNotOpen)
{
    Win32FileSystem fileSystem;
    for (const char* drive : {"", "u", "1:", "uu", "u:\\"})
        EXPECT_FALSE(fileSystem.openDrive(drive)) << drive;
    ASSERT_TRUE(fileSystem.openDrive("U:"));
    EXPECT_FALSE(fileSystem.openDrive("U:")->openSubfolder("absent"));
    MakeFile(L"U:\\file.mp3", 1);
    EXPECT_FALSE(fileSystem.openDrive("U:")->openSubfolder("file.mp3"));
}

TEST(LinkedFolders, AreListedAsOtherAndNeverOpened)
{
    Win32FileSystem fileSystem;
    auto root = fileSystem.openDrive("v:");
    ASSERT_TRUE(root);
    const auto entries = ReadAll(*root);
    const std::map<std::string, std::pair<EntryKind, std::uint64_t>> expected{
        {"real", {EntryKind::Subfolder, 0}},
        {"link", {EntryKind::Other, 0}},
        {"loop", {EntryKind::Other, 0}}};
    EXPECT_EQ(entries, expected);
    EXPECT_TRUE(root->openSubfolder("real"));
    EXPECT_FALSE(root->openSubfolder("link"));
    EXPECT_FALSE(root->openSubfolder("loop"));
}

TEST_F(OnDriveU, DeleteRemovesExactlyTheFileAndRefusesReadOnlyFilesAndFolders)
{
    MakeFolders(L"U:\\Folder");
    MakeFile(L"U:\\plain.mp3", 1);
    MakeFile(L"U:\\locked.mp3", 1);
    SetAttributes(L"U:\\locked.mp3", FILE_ATTRIBUTE_READONLY);
    Win32FileActions files;

    EXPECT_TRUE(files.deleteFile("U:\\plain.mp3"));
    EXPECT_FALSE(Exists(L"U:\\plain.mp3"));
    EXPECT_FALSE(files.deleteFile("U:\\plain.mp3")); // gone
    EXPECT_FALSE(files.deleteFile("U:\\locked.mp3"));
    EXPECT_TRUE(Exists(L"U:\\locked.mp3"));
    EXPECT_FALSE(files.deleteFile("U:\\Folder"));
    EXPECT_TRUE(Exists(L"U:\\Folder"));
}

TEST_F(OnDriveU, AttributesCarryTheirWindowsValues)
{
    MakeFolders(L"U:\\Folder");
    MakeFile(L"U:\\locked.mp3", 1);
    SetAttributes(L"U:\\locked.mp3", FILE_ATTRIBUTE_READONLY);
    Win32FileActions files;
    EXPECT_EQ(files.attributes("U:\\locked.mp3").value_or(0) & platform::ReadOnly, platform::ReadOnly);
    EXPECT_EQ(files.attributes("U:\\Folder").value_or(0) & platform::Directory, platform::Directory);
    EXPECT_FALSE(files.attributes("U:\\absent.mp3"));
}

TEST(RegistrySettings, StoresStringsUnderSoftwareApplicationSection)
{
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\TunelodeTest");
    RegistrySettingsStore store;
    EXPECT_EQ(store.read("TunelodeTest", "Settings", "NewPattern"), "");
    store.write("TunelodeTest", "Settings", "NewPattern", "1");
    EXPECT_EQ(store.read("TunelodeTest", "Settings", "NewPattern"), "1");

    wchar_t value[8] = {};
    DWORD bytes = sizeof value, type = 0;
    ASSERT_EQ(::RegGetValueW(HKEY_CURRENT_USER, L"Software\\TunelodeTest\\Settings", L"NewPattern",
                             RRF_RT_ANY, &type, value, &bytes),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_STREQ(value, L"1");
    EXPECT_EQ(RegistrySettingsStore().read("TunelodeTest", "Settings", "NewPattern"), "1"); // a later run
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\TunelodeTest");
}

TEST(Collation, IgnoresCaseAndOrdersByLetter)
{
    Win32Collator collator;
    EXPECT_EQ(collator.sortKey("Abba.mp3"), collator.sortKey("ABBA.MP3"));
    EXPECT_LT(collator.sortKey("apple"), collator.sortKey("Banana"));
    EXPECT_LT(collator.sortKey("banana"), collator.sortKey("Cherry"));
    EXPECT_LT(collator.sortKey(""), collator.sortKey("a"));
    EXPECT_LT(collator.sortKey("ä"), collator.sortKey("b")); // a letter, not a byte value
}

TEST(NumberLocale, DecimalSeparatorIsTheUsersOwn)
{
    wchar_t separator[8] = {};
    ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    EXPECT_EQ(UserNumberLocale().decimalSeparator, separator[0] == L',' ? "," : ".");
}

TEST_F(OnDriveU, DriveListShowsEveryDriveAndOpensOnTheCurrentOne)
{
    Win32DriveCatalog drives;
    ASSERT_TRUE(::SetCurrentDirectoryW(servicesDrive));
    const std::vector<std::string> entries = drives.entryTexts();
    ASSERT_LT(drives.currentEntry(), entries.size());
    EXPECT_EQ(entries[drives.currentEntry()].substr(0, 2), "u:");
    for (const std::string& entry : entries) {
        ASSERT_GE(entry.size(), 2u);
        EXPECT_TRUE(entry[0] >= 'a' && entry[0] <= 'z' && entry[1] == ':') << entry;
        EXPECT_TRUE(entry.size() == 2 || (entry.substr(2, 2) == " [" && entry.back() == ']')) << entry;
    }
}

} // namespace
} // namespace tunelode::win32
