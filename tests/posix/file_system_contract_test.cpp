// The file-system and file-actions contracts on the POSIX realisation: the
// tree on a fixture folder standing for drive c:, made afresh for each.
#include "platform/posix/posix_drive_catalog.h"
#include "platform/posix/posix_file_actions.h"
#include "platform/posix/posix_file_system.h"
#include "tests/contract/file_actions_contract.h"
#include "tests/contract/file_system_contract.h"
#include "tests/posix/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace tunelode::posix {
namespace {

class FixtureTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(std::system(("sh '" TUNELODE_CONTRACT_TREE "' '" + tree + "'").c_str()), 0);
    }

    TempFolder folder;
    const std::string tree = folder / "drive";
    PosixFileSystem fileSystem;
};

TEST_F(FixtureTree, FileSystemContract)
{
    contract::CheckEntriesAndTexts({fileSystem, DriveOnFolder('c', tree).value()});
}

TEST_F(FixtureTree, FileActionsContract)
{
    PosixFileActions files;
    contract::CheckFileActions({fileSystem, files, DriveOnFolder('c', tree).value(), '/', tree});
}

} // namespace
} // namespace tunelode::posix
