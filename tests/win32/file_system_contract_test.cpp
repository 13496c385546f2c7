// The file-system contract on the Win32 realisation: the tree on fixture
// drive W:, made afresh by the test setup.
#include "platform/win32/win32_file_actions.h"
#include "platform/win32/win32_file_system.h"
#include "tests/contract/file_system_contract.h"

#include <gtest/gtest.h>

namespace tunelode::win32 {
namespace {

TEST(FileSystemContract, Win32)
{
    Win32FileSystem fileSystem;
    Win32FileActions files;
    const contract::Realisation win32{fileSystem, files, {"w:", "W:\\"}, '\\'};
    contract::CheckEntriesAndTexts(win32);
    contract::CheckDelete(win32);
}

} // namespace
} // namespace tunelode::win32
