#include "tests/contract/file_actions_contract.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tunelode::contract {
namespace {

namespace fs = std::filesystem;
using platform::FileAttribute;

// A delete of a file the scan listed in Acts. `since` changes the tree
// between the listing and the delete; `actOn` names the file where the
// delete looks for it when that is not where it was listed.
struct DeleteCase {
    const char* what;
    std::string listed;
    bool deleted;
    std::function<void(const fs::path& acts)> since = {};
    std::string actOn = {};
    bool numberKnown = true;
};

// Puts another file under `name`: the listed one goes to `to`.
std::function<void(const fs::path&)> Replace(const std::string& name, const std::string& to)
{
    return [=](const fs::path& acts) {
        fs::rename(acts / name, acts / to);
        fs::copy_file(acts / "target.mp3", acts / name);
    };
}

const std::vector<DeleteCase>& Deletes()
{
    static const std::vector<DeleteCase> cases = {
        {"a plain file", "doomed.mp3", true},
        {"a read-only file", "locked.mp3", false},
        {"a link to a file", "link.mp3", false},
        {"a named pipe", "pipe.mp3", false},
        {"a folder", "folder.mp3", false},
        {"a folder on the way is now a link", "Swapped/song.mp3", false},
        {"another file under the listed name", "replaced.mp3", false, Replace("replaced.mp3", "moved.mp3")},
        {"the listed file under a new name", "renamed.mp3", true, Replace("renamed.mp3", "new name.mp3"),
         "new name.mp3"},
        {"a folder under the listed name", "emptied.mp3", false,
         [](const fs::path& acts) {
             fs::remove(acts / "emptied.mp3");
             fs::create_directory(acts / "emptied.mp3");
         }},
        {"another file, the listing gave no number",
         "unnumbered.mp3",
         true,
         Replace("unnumbered.mp3", "unnumbered listed.mp3"),
         {},
         false},
    };
    return cases;
}

class Acts {
public:
    explicit Acts(const FileActionsRealisation& r) : r_(r) {}

    fs::path path(const std::string& below) const { return r_.root / "Acts" / fs::path(below); }

    // The number of the entry at `below` as its folder's listing shows it;
    // nothing when it is not there or a folder on the way does not open.
    std::optional<std::uint64_t> find(const std::string& below) const
    {
        std::unique_ptr<platform::OpenFolder> folder = r_.fileSystem.openDrive(r_.drive);
        std::string rest = "Acts/" + below;
        for (std::size_t slash; folder && (slash = rest.find('/')) != std::string::npos;
             rest.erase(0, slash + 1)) {
            folder = folder->openSubfolder(rest.substr(0, slash));
        }
        platform::FolderEntry entry;
        while (folder && folder->nextEntry(entry)) {
            if (entry.name == rest)
                return entry.fileId;
        }
        return std::nullopt;
    }

    // The file as a scan finds it, with the number its listing gave.
    platform::FileLocation listed(const std::string& below) const
    {
        platform::FileLocation file = at(below);
        file.fileId = find(below).value_or(0);
        return file;
    }

    // Whether anything is left at `below`: in its folder's listing or by its
    // path (through a link on the way too). A pipe has no status by path
    // under Wine, and a link on the way has no listing.
    bool exists(const std::string& below) const
    {
        std::error_code error;
        return find(below) || fs::exists(fs::symlink_status(path(below), error));
    }

    platform::FileLocation at(const std::string& below) const
    {
        std::string native = "Acts/" + below;
        for (char& c : native)
            if (c == '/')
                c = r_.separator;
        return {r_.drive, native};
    }

private:
    const FileActionsRealisation& r_;
};

} // namespace

void CheckFileActions(const FileActionsRealisation& r)
{
    const Acts acts(r);
    ASSERT_TRUE(acts.exists("doomed.mp3")) << "the tree is made";

    // Everything is listed first, as a scan does, and changed after.
    std::map<std::string, platform::FileLocation> listed;
    for (const DeleteCase& c : Deletes())
        listed[c.listed] = acts.listed(c.listed);
    EXPECT_NE(listed["replaced.mp3"].fileId, 0u) << "the listing numbers its files";
    for (const DeleteCase& c : Deletes()) {
        SCOPED_TRACE(c.what);
        if (c.since)
            c.since(acts.path(""));
        platform::FileLocation file = c.actOn.empty() ? listed[c.listed] : acts.at(c.actOn);
        file.fileId = c.numberKnown ? listed[c.listed].fileId : 0;
        EXPECT_EQ(r.files.deleteFile(file), c.deleted);
        EXPECT_EQ(acts.exists(c.actOn.empty() ? c.listed : c.actOn), !c.deleted);
        if (c.deleted) {
            EXPECT_FALSE(r.files.deleteFile(file)) << "only once";
        }
    }
    // What was beside, behind or under a name the cases acted on.
    for (const char* kept : {"Other/doomed.mp3", "target.mp3", "link.mp3", "Real/song.mp3", "moved.mp3",
                             "renamed.mp3", "unnumbered listed.mp3"})
        EXPECT_TRUE(acts.exists(kept)) << kept;

    // Attributes: what a refused delete tells the user; nothing for what
    // is not the listed file, so that the user gets the general text.
    const struct {
        platform::FileLocation file;
        std::optional<std::uint32_t> bits; // of ReadOnly and Directory
    } attributes[] = {
        {acts.at("locked.mp3"), FileAttribute::ReadOnly},
        {acts.at("folder.mp3"), FileAttribute::Directory},
        {acts.at("target.mp3"), 0},
        {acts.at("absent.mp3"), std::nullopt},
        {acts.at("Swapped/song.mp3"), std::nullopt},
        {listed["replaced.mp3"], std::nullopt}, // another file under the listed name
    };
    for (const auto& c : attributes) {
        const std::optional<std::uint32_t> read = r.files.attributes(c.file);
        EXPECT_EQ(read.has_value(), c.bits.has_value()) << c.file.below;
        if (read && c.bits) {
            EXPECT_EQ(*read & (FileAttribute::ReadOnly | FileAttribute::Directory), *c.bits) << c.file.below;
        }
    }
}

} // namespace tunelode::contract
