// A drive that answers late: shows the folder SOURCE at MOUNTPOINT, read
// only, answering every request after DELAY_MS milliseconds, served by up to
// 128 threads at once, with nothing cached by the kernel (every lookup and
// attribute is asked again). With STALL_NAME and STALL_FLAG, every request
// on a path with a component STALL_NAME waits for as long as the file
// STALL_FLAG exists: a folder that does not answer until it is let go.
//
// Usage: slow_fuse SOURCE MOUNTPOINT DELAY_MS [STALL_NAME STALL_FLAG]
// Runs until unmounted (fusermount3 -u MOUNTPOINT).
#define FUSE_USE_VERSION 312
#include <fuse3/fuse.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string source;
useconds_t delay = 0;
std::string stallName;
std::string stallFlag;

std::string Real(const char* path) { return source + path; }

// What every request does first.
void Answer(const char* path)
{
    if (!stallName.empty() &&
        ("/" + std::string(path) + "/").find("/" + stallName + "/") != std::string::npos) {
        while (::access(stallFlag.c_str(), F_OK) == 0)
            ::usleep(20'000);
    }
    if (delay)
        ::usleep(delay);
}

void* Init(fuse_conn_info* connection, fuse_config* config)
{
    // Lookups in one folder answered in parallel, as a network share does.
    connection->want |= FUSE_CAP_PARALLEL_DIROPS;
    config->use_ino = 1;
    config->entry_timeout = 0;
    config->attr_timeout = 0;
    config->negative_timeout = 0;
    return nullptr;
}

int GetAttr(const char* path, struct stat* st, fuse_file_info*)
{
    Answer(path);
    return ::lstat(Real(path).c_str(), st) == 0 ? 0 : -errno;
}

int OpenDir(const char* path, fuse_file_info*)
{
    Answer(path);
    return ::access(Real(path).c_str(), R_OK) == 0 ? 0 : -errno;
}

int ReadDir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags)
{
    Answer(path);
    DIR* dir = ::opendir(Real(path).c_str());
    if (!dir)
        return -errno;
    while (const dirent* entry = ::readdir(dir)) {
        struct stat st {};
        st.st_ino = entry->d_ino;
        st.st_mode = static_cast<mode_t>(DTTOIF(entry->d_type));
        if (fill(buffer, entry->d_name, &st, 0, static_cast<fuse_fill_dir_flags>(0)))
            break;
    }
    ::closedir(dir);
    return 0;
}

int Open(const char* path, fuse_file_info* info)
{
    Answer(path);
    if ((info->flags & O_ACCMODE) != O_RDONLY)
        return -EROFS;
    const int fd = ::open(Real(path).c_str(), info->flags);
    if (fd < 0)
        return -errno;
    info->fh = static_cast<std::uint64_t>(fd);
    return 0;
}

int Read(const char* path, char* buffer, size_t size, off_t offset, fuse_file_info* info)
{
    Answer(path);
    const ssize_t n = ::pread(static_cast<int>(info->fh), buffer, size, offset);
    return n < 0 ? -errno : static_cast<int>(n);
}

int Release(const char*, fuse_file_info* info)
{
    ::close(static_cast<int>(info->fh));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: %s SOURCE MOUNTPOINT DELAY_MS [STALL_NAME STALL_FLAG]\n", argv[0]);
        return 2;
    }
    source = argv[1];
    delay = static_cast<useconds_t>(std::atoi(argv[3])) * 1000;
    if (argc == 6) {
        stallName = argv[4];
        stallFlag = argv[5];
    }
    fuse_operations operations{};
    operations.init = Init;
    operations.getattr = GetAttr;
    operations.opendir = OpenDir;
    operations.readdir = ReadDir;
    operations.open = Open;
    operations.read = Read;
    operations.release = Release;
    std::string name = argv[0];
    std::string options = "ro,fsname=tunelode-slow";
    std::vector<char*> args{name.data(), const_cast<char*>("-o"), options.data()};
    fuse_args parsed = FUSE_ARGS_INIT(static_cast<int>(args.size()), args.data());
    fuse* server = fuse_new(&parsed, &operations, sizeof operations, nullptr);
    if (!server || fuse_mount(server, argv[2]) != 0)
        return 1;
    fuse_set_signal_handlers(fuse_get_session(server));
    // Many requests served at once, as by a share with a deep queue.
    fuse_loop_config* loop = fuse_loop_cfg_create();
    fuse_loop_cfg_set_max_threads(loop, 128);
    fuse_loop_cfg_set_idle_threads(loop, 128);
    const int status = fuse_loop_mt(server, loop);
    fuse_loop_cfg_destroy(loop);
    fuse_remove_signal_handlers(fuse_get_session(server));
    fuse_unmount(server);
    fuse_destroy(server);
    return status;
}
