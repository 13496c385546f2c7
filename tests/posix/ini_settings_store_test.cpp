// The settings file: the shared contract, files QSettings wrote, and a
// settings folder holding what should not be there (a stale lock, a huge
// file, a pipe), each run under a watchdog so that a hang fails the test.
#include "platform/posix/ini_settings_store.h"
#include "platform/posix/ini_text.h"
#include "tests/contract/settings_store_contract.h"
#include "tests/posix/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace tunelode;
using posix::IniSettingsStore;

namespace {

// Reads the whole file in binary mode, so CRLF breaks and any other bytes reach the comparisons
// exactly as stored.
std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteText(const std::string& path, const std::string& text)
{
    // The temporary stream truncates any existing file and is flushed and closed at the end of
    // this statement, so later reads see the new bytes.
    std::ofstream(path, std::ios::binary) << text;
}

// Runs `body` in a child process that SIGALRM ends after 5 s.
template <typename Body> void UnderWatchdog(Body body)
{
    // EXPECT_EXIT runs the block in a forked child. The default action of SIGALRM kills that
    // child, so a hang shows as a wrong exit rather than a stuck run. Failures recorded inside the
    // child do not reach the parent by themselves, so they are passed on as exit code 1. _Exit
    // stops the child at that point, so it neither returns into the rest of the test nor runs
    // destructors there.
    EXPECT_EXIT(
        {
            ::alarm(5);
            body();
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace

// The factory is called once per store the contract wants. Each call builds a fresh store over the
// same folder, so values must survive from one instance to the next. The contract's application
// name becomes the file name, and the check after it expects LF breaks under a [Settings] header.
TEST(IniSettingsStore, PassesTheSettingsStoreContract)
{
    posix::TempFolder home;
    contract::CheckSettingsStore([&] { return std::make_unique<IniSettingsStore>(home / "Tunelode"); });
    EXPECT_TRUE(FileText(home / "Tunelode/TunelodeContract.conf").find("[Settings]\nNewPattern=1\n") !=
                std::string::npos);
}

TEST(IniText, ReadsAndEditsWhatQSettingsWrites)
{
    // As QSettings writes them, with a comment, CRLF breaks and a key of the
    // same name in another section.
    const std::string written = "[General]\r\nNewPattern=no\r\n\r\n[Settings]\r\n; note\r\nK1=a b\r\n"
                                "K2=\" lead\"\r\nK3=\"x;y\"\r\nK5=q\\\"r\r\nK7=@@at\r\nK8=tab\\tx\r\n"
                                "K9=v ; comment\r\nNewPattern=1\r\n";
    // Each expected value is the decoded form. Quotes keep a leading space and a semicolon, a
    // backslash escapes a quote or makes a tab, "@@" stands for "@", and an unquoted ";" starts a
    // comment whose preceding space is trimmed. An absent key is nullopt, which is kept apart from
    // an empty value.
    const struct {
        const char* key;
        std::optional<std::string> value;
    } cases[] = {{"NewPattern", "1"}, {"K1", "a b"},  {"K2", " lead"},
                 {"K3", "x;y"},       {"K5", "q\"r"}, {"K7", "@at"},
                 {"K8", "tab\tx"},    {"K9", "v"},    {"Absent", std::nullopt}};
    // NewPattern must come out as "1" from [Settings], not "no" from [General]: the lookup is
    // bound to the section.
    for (const auto& c : cases)
        EXPECT_EQ(posix::IniValue(written, "Settings", c.key), c.value) << c.key;

    const std::string edited = posix::WithIniValue(written, "Settings", "NewPattern", "0");
    // "NewPattern=1\r\n" is 14 characters, so only that last line is replaced, now ending in LF.
    // The comment, the other CRLF lines and the [General] key keep their bytes.
    EXPECT_EQ(edited, written.substr(0, written.size() - 14) + "NewPattern=0\n");
    EXPECT_EQ(posix::IniValue(edited, "Settings", "NewPattern"), "0");
    EXPECT_EQ(posix::IniValue(edited, "General", "NewPattern"), "no");

    // On empty text the section is created together with the key.
    EXPECT_EQ(posix::WithIniValue("", "Settings", "NewPattern", "0"), "[Settings]\nNewPattern=0\n");
    // A new key goes to the end of its own section, ahead of the blank line before the next
    // section, and text that lacked a final newline gains one.
    EXPECT_EQ(posix::WithIniValue("[Settings]\nA=1\n\n[Other]\nB=2", "Settings", "NewPattern", "0"),
              "[Settings]\nA=1\nNewPattern=0\n\n[Other]\nB=2\n");
    // A missing section is appended after a blank line.
    EXPECT_EQ(posix::WithIniValue("[Other]\nB=2", "Settings", "NewPattern", "0"),
              "[Other]\nB=2\n\n[Settings]\nNewPattern=0\n");
}

TEST(IniSettingsStore, AStaleLockHoldsNothingUp)
{
    // The stale lock is tried both as a folder and as a link that points nowhere. Neither may make
    // the store wait, and the watchdog turns a wait into a failure.
    for (const bool lockIsLink : {false, true}) {
        posix::TempFolder home;
        UnderWatchdog([&] {
            home.makeFolder("Tunelode");
            if (lockIsLink)
                std::filesystem::create_symlink(home / "nowhere", home / "Tunelode/Tunelode.conf.lock");
            else
                home.makeFolder("Tunelode/Tunelode.conf.lock");
            IniSettingsStore store(home / "Tunelode");
            // A key never written reads as an empty string.
            EXPECT_EQ(store.read("Tunelode", "Settings", "NewPattern"), "");
            EXPECT_TRUE(store.write("Tunelode", "Settings", "NewPattern", "0"));
            EXPECT_TRUE(store.write("Tunelode", "Settings", "NewPattern", "1"));
            // A second store reads the file afresh, so "1" shows that the later write replaced the
            // earlier one on disk.
            EXPECT_EQ(IniSettingsStore(home / "Tunelode").read("Tunelode", "Settings", "NewPattern"), "1");
        });
    }
}

TEST(IniSettingsStore, AFileThatIsNoSettingsFileReadsAsNothingAndIsLeftAlone)
{
    // The lambdas capture nothing, so they convert to the plain function pointers stored here.
    const struct {
        const char* what;
        void (*make)(const std::string& path);
    } cases[] = {
        {"far too large for one key",
         [](const std::string& path) {
             WriteText(path, "[Settings]\nNewPattern=1\n");
             // 200u << 20 is 209,715,200 bytes. The text at the start stays a valid section, so
             // only the size makes the file unacceptable.
             std::filesystem::resize_file(path, 200u << 20); // sparse: cheap to make
         }},
        {"a named pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        posix::TempFolder home;
        UnderWatchdog([&] {
            home.makeFolder("Tunelode");
            const std::string path = home / "Tunelode/Tunelode.conf";
            c.make(path);
            // lstat looks at the node itself rather than anything it points to. Inode, size and
            // both parts of the mtime are compared, so replacing the node by a rename or rewriting
            // it in place would both show.
            struct stat before {};
            ASSERT_EQ(::lstat(path.c_str(), &before), 0);

            IniSettingsStore store(home / "Tunelode");
            EXPECT_EQ(store.read("Tunelode", "Settings", "NewPattern"), "");
            // The write reports failure instead of replacing the node with a regular file.
            EXPECT_FALSE(store.write("Tunelode", "Settings", "NewPattern", "0"));

            struct stat after {};
            ASSERT_EQ(::lstat(path.c_str(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_size, before.st_size);
            EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
            EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
            EXPECT_EQ(std::filesystem::directory_iterator(home / "Tunelode")->path(), path) << "no leftovers";
        });
    }
}

TEST(IniSettingsStore, AWriteKeepsTheFilesPermissionsAndALinkToIt)
{
    posix::TempFolder home;
    home.makeFolder("Tunelode");
    home.makeFolder("dotfiles");
    WriteText(home / "dotfiles/Tunelode.conf", "[Settings]\nNewPattern=1\n");
    ASSERT_EQ(::chmod((home / "dotfiles/Tunelode.conf").c_str(), 0600), 0);
    std::filesystem::create_symlink(home / "dotfiles/Tunelode.conf", home / "Tunelode/Tunelode.conf");

    // The write goes through the link into its target.
    EXPECT_TRUE(IniSettingsStore(home / "Tunelode").write("Tunelode", "Settings", "NewPattern", "0"));
    // The link itself must still exist, so the file was not replaced by a new regular file in its
    // place.
    EXPECT_TRUE(std::filesystem::is_symlink(home / "Tunelode/Tunelode.conf"));
    EXPECT_EQ(FileText(home / "dotfiles/Tunelode.conf"), "[Settings]\nNewPattern=0\n");
    struct stat status {};
    ASSERT_EQ(::stat((home / "dotfiles/Tunelode.conf").c_str(), &status), 0);
    // The 07777 mask drops the file type bits and keeps the permission, setuid, setgid and sticky
    // bits.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

TEST(IniSettingsStore, AWriteThatCannotReachTheDiskReportsIt)
{
    posix::TempFolder home;
    WriteText(home / "blocker", ""); // a settings folder below a plain file cannot be made, even by root
    IniSettingsStore store(home / "blocker/Tunelode");
    // An unreachable folder reads as an empty value, the same as an absent key.
    EXPECT_EQ(store.read("Tunelode", "Settings", "NewPattern"), "");
    EXPECT_FALSE(store.write("Tunelode", "Settings", "NewPattern", "1"));
}

TEST(IniSettingsStore, ALinkRepointedAtANodeSinceTheReadLeavesTheNodeAlone)
{
    posix::TempFolder home;
    home.makeFolder("Tunelode");
    WriteText(home / "real.conf", "[Settings]\nNewPattern=1\n");
    ASSERT_EQ(::mkfifo((home / "pipe").c_str(), 0600), 0);
    const std::string link = home / "Tunelode/Tunelode.conf";
    std::filesystem::create_symlink(home / "real.conf", link);

    IniSettingsStore store(home / "Tunelode");
    EXPECT_EQ(store.read("Tunelode", "Settings", "NewPattern"), "1");
    // The link is repointed after the read, so the write meets a pipe the store never read.
    std::filesystem::remove(link);
    std::filesystem::create_symlink(home / "pipe", link);
    EXPECT_FALSE(store.write("Tunelode", "Settings", "NewPattern", "0"));
    // The pipe is still a pipe: it was not replaced by a regular file.
    EXPECT_TRUE(std::filesystem::is_fifo(home / "pipe"));
    // The three entries are the Tunelode folder, real.conf and pipe, so the failed write left
    // nothing beside the link's targets.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 3) << "no leftovers";
}
