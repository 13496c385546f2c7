// The file-system contract on the POSIX realisation: the tree on a fixture
// folder standing for drive c:.
#include "platform/posix/posix_drive_catalog.h"
#include "platform/posix/posix_file_actions.h"
#include "platform/posix/posix_file_system.h"
#include "tests/contract/file_system_contract.h"
#include "tests/posix/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace tunelode::posix {
namespace {

TEST(FileSystemContract, Posix)
{
    TempFolder folder;
    const std::string tree = folder / "drive";
    ASSERT_EQ(std::system(("sh '" TUNELODE_CONTRACT_TREE "' '" + tree + "'").c_str()), 0);
    PosixFileSystem fileSystem;
    PosixFileActions files;
    const contract::Realisation posix{fileSystem, files, DriveOnFolder('c', tree).value(), '/'};
    contract::CheckEntriesAndTexts(posix);
    contract::CheckDelete(posix);
}

} // namespace
} // namespace tunelode::posix
