#include "bench/bench_support.h"

#include "bench/bench_tree.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

extern char** environ;

namespace tunelode::bench {

std::size_t RunFind(const std::string& root, bool countLines)
{
    std::vector<std::string> args = {"find",   root,    "-xdev",   "-type", "f",
                                     "-iname", "*.mp3", "-printf", "%s\n"};
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    int pipeFds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (countLines && ::pipe(pipeFds) == 0) {
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    if (posix_spawnp(&pid, "find", &actions, nullptr, argv.data(), environ) != 0) {
        std::perror("find");
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::size_t lines = 0;
    if (pipeFds[0] >= 0) {
        ::close(pipeFds[1]);
        char buffer[65536];
        for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
            lines += static_cast<std::size_t>(std::count(buffer, buffer + n, '\n'));
        }
        ::close(pipeFds[0]);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return lines;
}

std::string EnsureTree(int argc, char** argv)
{
    const std::string root =
        argc > 1 ? argv[1] : (std::filesystem::temp_directory_path() / "tunelode-bench-tree").string();
    if (!std::filesystem::exists(root)) {
        std::printf("making the tree in %s ...\n", root.c_str());
        const TreeCounts counts = MakeTree(root, {});
        std::printf("%zu folders, %zu files, %zu mp3\n", counts.folders, counts.files, counts.mp3Files);
    }
    return root;
}

} // namespace tunelode::bench
