// The Win32 file system, file actions, settings, collation, number locale,
// drive list and posting to the user-interface thread, on the fixture drive U:
// and the Wine prefix's registry.
#include "platform/win32/entry_kind.h"
#include "platform/win32/examine.h"
#include "platform/win32/registry_settings_store.h"
#include "platform/win32/user_number_locale.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_collator.h"
#include "platform/win32/win32_drive_catalog.h"
#include "platform/win32/win32_file_actions.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_ui_services.h"
#include "tests/contract/settings_store_contract.h"
#include "tests/contract/ui_thread_contract.h"
#include "tests/win32/fixture_drive.h"
#include "text/folder_text.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <condition_variable>
#include <map>
#include <mutex>

namespace tunelode::win32 {
namespace {

using namespace test;
using platform::EntryKind;

// A fixture drive's entry as the drive list binds it: "u:" to "U:\".
platform::DriveEntry Drive(const char* drive)
{
    return {drive,
            std::string{static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0]))), ':', '\\'}};
}

// A file of drive U: as a scan lists it.
platform::FileLocation OnU(const std::string& below) { return {Drive("u:"), below}; }

class OnDriveU : public ::testing::Test {
protected:
    void SetUp() override { EmptyFolder(kServicesDrive); }
    void TearDown() override { EmptyFolder(kServicesDrive); }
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
    auto root = fileSystem.openDrive(Drive("u:"));
    ASSERT_TRUE(root);
    EXPECT_EQ(text::FolderText(*root->folder()), "U:");
    EXPECT_EQ(root->folder()->nativePath(), "U:\\");
    auto music = root->openSubfolder("Music");
    ASSERT_TRUE(music);
    EXPECT_EQ(text::FolderText(*music->folder()), "U:\\Music");
    EXPECT_EQ(music->folder()->nativePath(), "U:\\Music\\");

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
    EXPECT_EQ(text::FolderText(*hiddenFolder->folder()), "U:\\Music\\.Hidden folder");
}

// Reparse tags by value: symbolic link, mount point, a container link (all
// name surrogates); deduplicated and cloud files and folders (not); no tag
// at all (how Wine shows a Unix link).
TEST(EntryKinds, AnEntryIsALinkOnlyWhenItsReparseTagIsANameSurrogateOrUnknown)
{
    constexpr DWORD reparse = FILE_ATTRIBUTE_REPARSE_POINT;
    const struct {
        DWORD attributes;
        DWORD tag;
        EntryKind kind;
    } cases[] = {
        {FILE_ATTRIBUTE_ARCHIVE, 0, EntryKind::ListableFile},
        {FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE, 0, EntryKind::ListableFile},
        {reparse, 0xA000000C, EntryKind::Other},
        {reparse, 0xA0000003, EntryKind::Other},
        {reparse, 0xA0000027, EntryKind::Other},
        {reparse | FILE_ATTRIBUTE_ARCHIVE, 0x80000013, EntryKind::ListableFile},
        {reparse | FILE_ATTRIBUTE_OFFLINE, 0x9000601A, EntryKind::ListableFile},
        {reparse | FILE_ATTRIBUTE_HIDDEN, 0x80000013, EntryKind::Other},
        {FILE_ATTRIBUTE_SYSTEM, 0, EntryKind::Other},
        {FILE_ATTRIBUTE_DIRECTORY, 0, EntryKind::Subfolder},
        {FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN, 0, EntryKind::Subfolder},
        {reparse, 0, EntryKind::Other},
        {FILE_ATTRIBUTE_DIRECTORY | reparse, 0xA0000003, EntryKind::Other},
        {FILE_ATTRIBUTE_DIRECTORY | reparse, 0xA000000C, EntryKind::Other},
        {FILE_ATTRIBUTE_DIRECTORY | reparse, 0, EntryKind::Other},
        {FILE_ATTRIBUTE_DIRECTORY | reparse, 0x9000601A, EntryKind::Subfolder},
        {FILE_ATTRIBUTE_DIRECTORY | reparse | FILE_ATTRIBUTE_HIDDEN, 0x9000001A, EntryKind::Subfolder},
        {FILE_ATTRIBUTE_DIRECTORY | reparse, 0x80000013, EntryKind::Subfolder},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KindOfEntry(c.attributes, c.tag), c.kind) << std::hex << c.attributes << " " << c.tag;
        // Acting on a file passes through exactly the folders the walk enters.
        EXPECT_EQ(IsWalkableFolder(c.attributes, c.tag), c.kind == EntryKind::Subfolder)
            << std::hex << c.attributes << " " << c.tag;
    }
}

TEST(FileIdentity, AFileIsTheOneListedWhenWhatTheListingKnewMatches)
{
    const struct {
        std::uint64_t volume, id, listedVolume, listedId;
        bool same;
    } cases[] = {
        {7, 42, 7, 42, true},  {7, 42, 0, 42, true},  {7, 42, 7, 0, true},   {7, 42, 0, 0, true},
        {7, 43, 7, 42, false}, {8, 42, 7, 42, false}, {8, 43, 0, 42, false}, {8, 42, 7, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSameFile(c.volume, c.id, c.listedVolume, c.listedId), c.same)
            << c.volume << " " << c.id << " " << c.listedVolume << " " << c.listedId;
}

// Names as the system gives them travel as WTF-8 and come back unchanged;
// window texts show an unpaired surrogate as U+FFFD.
TEST(NativeNames, RoundTripEveryUtf16NameAndShowUnpairedSurrogatesAsReplacement)
{
    const std::wstring names[] = {L"plain.mp3",
                                  L"\u00fcn\u00ef.wav",
                                  L"\u65e5\u672c\u8a9e.wav",
                                  L"\U0001F3B5 note.mp3",
                                  std::wstring(L"a") + wchar_t(0xD800) + L".mp3",
                                  std::wstring(L"b") + wchar_t(0xDC00),
                                  std::wstring(1, wchar_t(0xDBFF)) + wchar_t(0xD800),
                                  L"a\uFFFD.mp3",
                                  L""};
    for (const std::wstring& name : names) {
        EXPECT_EQ(Widen(NativeName(name)), name);
        EXPECT_EQ(Widen(Narrow(name)).find_first_of(L"\xD800\xDBFF\xDC00"), std::wstring::npos);
    }
    const std::string lone = NativeName(std::wstring(L"a") + wchar_t(0xD800) + L".mp3");
    EXPECT_EQ(lone, "a\xED\xA0\x80.mp3");
    EXPECT_NE(lone, NativeName(L"a\uFFFD.mp3")); // two names, two files
    EXPECT_EQ(Narrow(std::wstring(L"a") + wchar_t(0xD800) + L".mp3"), "a\uFFFD.mp3");
    EXPECT_EQ(Widen("\xFF\xC0\x80x"), L"\uFFFD\uFFFD\uFFFDx"); // bytes of no text
}

TEST_F(OnDriveU, MissingDrivesAndFoldersDoNotOpen)
{
    Win32FileSystem fileSystem;
    const std::vector<platform::DriveEntry> unopenable = {
        {"", ""}, {"u", "U:\\"}, {"1:", "1:\\"}, {"u:", "U:"}, {"u:", "V:\\"}, {"q: [absent]", "Q:\\"}};
    for (const platform::DriveEntry& drive : unopenable)
        EXPECT_FALSE(fileSystem.openDrive(drive)) << drive.text << " " << drive.root;
    ASSERT_TRUE(fileSystem.openDrive(Drive("U:")));
    EXPECT_FALSE(fileSystem.openDrive(Drive("U:"))->openSubfolder("absent"));
    MakeFile(L"U:\\file.mp3", 1);
    EXPECT_FALSE(fileSystem.openDrive(Drive("U:"))->openSubfolder("file.mp3"));
}

TEST(LinkedFolders, AreListedAsOtherAndNeverOpened)
{
    Win32FileSystem fileSystem;
    auto root = fileSystem.openDrive(Drive("v:"));
    ASSERT_TRUE(root);
    const auto entries = ReadAll(*root);
    const std::map<std::string, std::pair<EntryKind, std::uint64_t>> expected{
        {"real", {EntryKind::Subfolder, 0}},
        {"odd", {EntryKind::Subfolder, 0}},
        {"link", {EntryKind::Other, 0}},
        {"loop", {EntryKind::Other, 0}}};
    EXPECT_EQ(entries, expected);
    EXPECT_TRUE(root->openSubfolder("real"));
    EXPECT_FALSE(root->openSubfolder("link"));
    EXPECT_FALSE(root->openSubfolder("loop"));
}

// Every entry's file number, as the listing gives it.
std::map<std::string, std::uint64_t> FileIds(platform::OpenFolder& folder)
{
    std::map<std::string, std::uint64_t> ids;
    platform::FolderEntry entry;
    while (folder.nextEntry(entry))
        ids[std::string(entry.name)] = entry.fileId;
    return ids;
}

// The volume serial the drive list read binds the entry: its drive opens
// and its files are acted on; the same letter with another serial is
// another volume.
TEST_F(OnDriveU, ADriveEntryIsBoundToItsVolumeSerial)
{
    MakeFile(L"U:\\song.mp3", 1);
    platform::DriveEntry listed;
    for (const platform::DriveEntry& drive : Win32DriveCatalog().entries())
        if (drive.root == "U:\\")
            listed = drive;
    ASSERT_EQ(listed.root, "U:\\");
    Win32FileSystem fileSystem;
    EXPECT_TRUE(fileSystem.openDrive(listed));
    Win32FileActions files;
    EXPECT_TRUE(files.attributes({listed, "song.mp3"}));
    if (listed.device != 0) { // Wine gives a drive on a Unix folder a serial too
        platform::DriveEntry other = listed;
        other.device = listed.device ^ 1;
        EXPECT_FALSE(fileSystem.openDrive(other));
        EXPECT_FALSE(files.deleteFile({other, "song.mp3"}));
    }
    EXPECT_TRUE(files.deleteFile({listed, "song.mp3"}));
}

// A name Windows cannot hold as text (an unpaired surrogate) beside a
// sibling whose name really holds U+FFFD: each row reaches its own file.
TEST_F(OnDriveU, NamesThatAreNotTextReachTheirOwnFile)
{
    const std::wstring lone = std::wstring(L"U:\\a") + wchar_t(0xD800) + L".mp3";
    HANDLE created = ::CreateFileW(lone.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    if (created == INVALID_HANDLE_VALUE)
        GTEST_SKIP() << "this file system holds no unpaired surrogate in a name";
    ::CloseHandle(created);
    MakeFile(L"U:\\a\uFFFD.mp3", 3);
    Win32FileSystem fileSystem;
    const auto ids = FileIds(*fileSystem.openDrive(Drive("u:")));
    const std::string loneName = NativeName(lone.substr(3));
    ASSERT_EQ(ids.size(), 2u);
    ASSERT_TRUE(ids.count(loneName));
    ASSERT_TRUE(ids.count("a\uFFFD.mp3"));
    Win32FileActions files;
    EXPECT_TRUE(files.deleteFile({Drive("u:"), loneName, ids.at(loneName)}));
    EXPECT_FALSE(Exists(lone));
    EXPECT_TRUE(Exists(L"U:\\a\uFFFD.mp3"));
}

// V:\odd holds two Unix names that are not UTF-8, which Wine may show under
// one Windows name: the name then reaches one of the two files, and a row
// acts on it only when it is that row's own file (its number).
TEST(NamesWindowsCannotTellApart, ReachOnlyTheFileOfTheirOwnNumber)
{
    Win32FileSystem fileSystem;
    auto odd = fileSystem.openDrive(Drive("v:"))->openSubfolder("odd");
    ASSERT_TRUE(odd);
    std::vector<std::pair<std::string, std::uint64_t>> rows;
    platform::FolderEntry entry;
    while (odd->nextEntry(entry))
        rows.emplace_back(std::string(entry.name), entry.fileId);
    ASSERT_EQ(rows.size(), 2u);
    Win32FileActions files;
    int reached = 0;
    for (const auto& [name, id] : rows)
        reached += files.attributes({Drive("v:"), "odd\\" + name, id}).has_value();
    EXPECT_EQ(reached, rows[0].first == rows[1].first ? 1 : 2) << rows[0].first << " " << rows[1].first;
}

// Beyond MAX_PATH, and in folders on the way: the "\\?\" form.
TEST_F(OnDriveU, DeletesFilesDeepBelowTheRoot)
{
    std::wstring folder = L"U:";
    std::string below;
    for (int level = 0; level < 10; ++level) {
        folder += L"\\" + std::wstring(100, L'f');
        below += std::string(100, 'f') + "\\";
    }
    MakeFolders(folder);
    MakeFile(folder + L"\\deep.mp3", 1);
    Win32FileActions files;
    EXPECT_TRUE(files.attributes(OnU(below + "deep.mp3")));
    EXPECT_TRUE(files.deleteFile(OnU(below + "deep.mp3")));
    EXPECT_FALSE(Exists(folder + L"\\deep.mp3"));
}

// V:\link leads to V:\real: its song is reached only by its real path.
TEST(LinkedFolders, AreNeverPassedThroughToAFile)
{
    Win32FileActions files;
    const platform::FileLocation throughLink{Drive("v:"), "link\\song.mp3"};
    EXPECT_FALSE(files.deleteFile(throughLink));
    EXPECT_FALSE(files.attributes(throughLink)); // so: the general error text
    EXPECT_TRUE(Exists(L"V:\\real\\song.mp3"));
    EXPECT_TRUE(files.attributes({Drive("v:"), "real\\song.mp3"}));
    EXPECT_FALSE(files.deleteFile({Drive("v:"), "loop\\real\\song.mp3"}));
}

TEST(Win32UiThread, PassesTheInterfaceThreadContract)
{
    contract::CheckUiThread([] { return std::make_unique<Win32UiThread>(); },
                            [] { Win32EventPump().pump(); });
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

TEST(RegistrySettings, PassesTheSettingsStoreContract)
{
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\TunelodeContract");
    contract::CheckSettingsStore([] { return std::make_unique<RegistrySettingsStore>(); });
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\TunelodeContract");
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

// A drive that does not answer at once is shown by its letter alone, and
// asked no second time while its first probe waits; the list is built all
// the same, without waiting for it.
TEST(DriveList, ADriveThatDoesNotAnswerShowsByItsLetterAlone)
{
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
        int asked = 0;
    };
    const auto gate = std::make_shared<Gate>();
    Win32DriveCatalog drives([gate](const std::wstring& root) {
        if (root != L"U:\\")
            return VolumeProbe{L"label " + root.substr(0, 1), 7};
        std::unique_lock lock(gate->mutex);
        ++gate->asked;
        gate->opened.wait(lock, [&] { return gate->open; });
        return VolumeProbe{L"late", 9};
    });
    for (int round = 0; round < 2; ++round) {
        for (const platform::DriveEntry& drive : drives.entries()) {
            if (drive.root == "U:\\") {
                EXPECT_EQ(drive.text, "u:");
                EXPECT_EQ(drive.device, 0u);
            } else {
                EXPECT_EQ(drive.text, std::string(1, char(std::tolower(drive.root[0]))) + ": [label " +
                                          drive.root[0] + "]");
                EXPECT_EQ(drive.device, 7u);
            }
        }
    }
    {
        const std::lock_guard lock(gate->mutex);
        EXPECT_EQ(gate->asked, 1);
        gate->open = true;
        gate->opened.notify_all();
    }
}

TEST_F(OnDriveU, DriveListShowsEveryDriveAndOpensOnTheCurrentOne)
{
    Win32DriveCatalog drives;
    ASSERT_TRUE(::SetCurrentDirectoryW(kServicesDrive));
    const std::vector<platform::DriveEntry> entries = drives.entries();
    ASSERT_LT(drives.currentEntry(), entries.size());
    EXPECT_EQ(entries[drives.currentEntry()].text.substr(0, 2), "u:");
    EXPECT_EQ(entries[drives.currentEntry()].root, "U:\\");
    for (const platform::DriveEntry& drive : entries) {
        const std::string& entry = drive.text;
        ASSERT_GE(entry.size(), 2u);
        EXPECT_TRUE(entry[0] >= 'a' && entry[0] <= 'z' && entry[1] == ':') << entry;
        EXPECT_TRUE(entry.size() == 2 || (entry.substr(2, 2) == " [" && entry.back() == ']')) << entry;
    }
}

} // namespace
} // namespace tunelode::win32
