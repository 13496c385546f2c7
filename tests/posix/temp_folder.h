#pragma once

#include <string>

namespace tunelode::posix {

// A fresh folder under the system's temporary folder (or under `base`),
// removed with all it holds when the object goes.
class TempFolder {
public:
    TempFolder();
    explicit TempFolder(const std::string& base);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // `relative` below the folder, joined with "/".
    std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

    // Helpers that fail the test when the file system refuses.
    void makeFolder(const std::string& relative) const;
    void writeFile(const std::string& relative, std::size_t length) const;

private:
    std::string path_;
};

} // namespace tunelode::posix
