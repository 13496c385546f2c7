// The file-system and file-actions contracts on the Win32 realisation: the
// tree on fixture drive W:, made afresh by the test setup.
#include "platform/win32/win32_file_actions.h"
#include "platform/win32/win32_file_system.h"
#include "tests/contract/file_actions_contract.h"
#include "tests/contract/file_system_contract.h"

#include <gtest/gtest.h>

namespace tunelode::win32 {
namespace {

const platform::DriveEntry kDriveW{"w:", "W:\\"};

TEST(FixtureTree, FileSystemContract)
{
    Win32FileSystem fileSystem;
    contract::CheckEntriesAndTexts({fileSystem, kDriveW});
}

TEST(FixtureTree, FileActionsContract)
{
    Win32FileSystem fileSystem;
    Win32FileActions files;
    contract::CheckFileActions({fileSystem, files, kDriveW, '\\', "W:\\"});
}

} // namespace
} // namespace tunelode::win32
