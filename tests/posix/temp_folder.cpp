/*
 * Makes a uniquely named folder with mkdtemp under the given base or the system temporary folder,
 * and deletes it with everything in it on destruction. makeFolder and writeFile build their paths
 * through operator/ and fail the current test when the file system refuses.
 */
#include "tests/posix/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace tunelode::posix {

TempFolder::TempFolder() : TempFolder(std::filesystem::temp_directory_path().string()) {}

TempFolder::TempFolder(const std::string& base)
{
    const std::string pattern = (std::filesystem::path(base) / "tunelode-XXXXXX").string();
    // mkdtemp rewrites the trailing XXXXXX in place, so it needs a writable, NUL-terminated
    // buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = name.data();
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // Owner permissions are added back first so that permissions a test removed do not block
    // remove_all. Errors go to ignored instead of being thrown.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::makeFolder(const std::string& relative) const
{
    std::error_code error;
    std::filesystem::create_directories(*this / relative, error);
    ASSERT_FALSE(error) << relative << ": " << error.message();
}

void TempFolder::writeFile(const std::string& relative, std::size_t length) const
{
    std::ofstream file(*this / relative, std::ios::binary);
    ASSERT_TRUE(file) << relative;
    file << std::string(length, 'x');
}

} // namespace tunelode::posix
