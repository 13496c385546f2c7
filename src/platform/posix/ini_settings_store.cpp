/*
 * Keeps settings as INI text in files, with ini_text doing the text edits. load reads a whole file
 * under a size cap without blocking on special files. replace writes the new text to a temporary
 * file beside the target and renames it over the target. read reloads a file on every call and
 * caches the result in lastRead_. write edits that cached text, loading it first if the file was
 * never read, and stores the edited text back only when the replacement succeeded.
 */
#include "platform/posix/ini_settings_store.h"

#include "platform/posix/ini_text.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tunelode::posix {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

bool WriteAll(int fd, const std::string& text)
{
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        // Interrupted writes are retried; a write of zero bytes counts as failure, so the loop
        // cannot spin.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The permissions the file has, or those a new file gets.
mode_t FileMode(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0)
        return status.st_mode & 07777;
    // umask can only be read by setting it, so it is set to 0 and put straight back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Only a plain file is ever replaced: a link re-pointed at a device or a pipe
// since it was read must not have that node replaced by a file.
bool RegularOrAbsent(const std::string& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode);
}

} // namespace

IniSettingsStore::Contents IniSettingsStore::load(const std::string& path)
{
    // Non-blocking, so that a pipe or a device under that name cannot hold the open.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return {errno == ENOENT || errno == ENOTDIR, {}}; // nothing stored yet
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::size_t>(status.st_size) > kMaxFileBytes)
        return {};
    // One byte past the limit, so reading that many bytes shows the file grew beyond it.
    std::string text(kMaxFileBytes + 1, '\0');
    std::size_t size = 0;
    while (size < text.size()) {
        const ssize_t n = ::read(file.get(), text.data() + size, text.size() - size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {};
        if (n == 0)
            break;
        size += static_cast<std::size_t>(n);
    }
    if (size > kMaxFileBytes) // it grew while being read
        return {};
    text.resize(size);
    return {true, std::move(text)};
}

bool IniSettingsStore::replace(const std::string& linkOrPath, const std::string& text)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    // A settings file that is a link to a file elsewhere stays a link.
    const std::filesystem::path target = std::filesystem::canonical(linkOrPath, ignored);
    const std::string path = target.empty() ? linkOrPath : target.string();
    if (!RegularOrAbsent(path))
        return false;
    // The temporary file sits beside the target, so rename stays within one file system; mkstemp
    // fills in the Xs.
    std::string temporary = path + ".XXXXXX";
    FileDescriptor file(::mkstemp(temporary.data()));
    if (file.get() < 0)
        return false;
    // Each step runs only if the one before it succeeded; any failure removes the temporary file.
    const bool written = WriteAll(file.get(), text) && ::fchmod(file.get(), FileMode(path)) == 0 &&
                         ::fsync(file.get()) == 0 && ::close(file.release()) == 0 && RegularOrAbsent(path) &&
                         ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written)
        ::unlink(temporary.c_str());
    return written;
}

std::string IniSettingsStore::read(const std::string& application, const std::string& section,
                                   const std::string& key)
{
    const std::string path = folder_ + '/' + application + ".conf";
    const Contents& contents = lastRead_[path] = load(path);
    return IniValue(contents.text, section, key).value_or("");
}

bool IniSettingsStore::write(const std::string& application, const std::string& section,
                             const std::string& key, const std::string& value)
{
    const std::string path = folder_ + '/' + application + ".conf";
    auto known = lastRead_.find(path);
    // Loads only when the file was never read; after that, changes another program made since the
    // last read are not seen.
    if (known == lastRead_.end())
        known = lastRead_.emplace(path, load(path)).first;
    if (!known->second.readable)
        return false;
    std::string text = WithIniValue(known->second.text, section, key, value);
    if (!replace(path, text))
        return false;
    known->second.text = std::move(text);
    return true;
}

} // namespace tunelode::posix
