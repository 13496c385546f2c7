/*
 * Support shared by the benchmarks. ParseOptions turns the command line into Options. EnsureTree
 * uses their root and shape to build a generated tree once and keep it, and DriveRoot picks the
 * folder to walk, possibly through a SlowMount that stays mounted while the caller's unique_ptr
 * holds it. The reference runs of find and fdfind go through Spawn, which starts a program found
 * on PATH and either counts its output lines or discards them. DropCaches, PrintLoad and StatusKiB
 * read or write kernel files, and DropCaches ends the program when cold mode cannot be honoured.
 */
#include "bench/bench_support.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace tunelode::bench {
namespace {

// Runs `args` with its output to a pipe (counting its lines) or /dev/null;
// the number of lines.
std::size_t Spawn(std::vector<std::string> args, bool countLines)
{
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    int pipeFds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // If pipe() fails, the child's output goes to /dev/null and nothing is counted.
    if (countLines && ::pipe(pipeFds) == 0) {
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        // The child keeps only the write end, as its stdout.
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::size_t lines = 0;
    // The parent closes its own write end first, since otherwise read would never see end of file
    // after the child exits. Counting the newlines in each 64 KiB chunk needs no line buffering,
    // so a line split across two reads is still counted once.
    if (pipeFds[0] >= 0) {
        ::close(pipeFds[1]);
        char buffer[65536];
        for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
            lines += static_cast<std::size_t>(std::count(buffer, buffer + n, '\n'));
        }
        ::close(pipeFds[0]);
    }
    // The child is reaped whatever its exit status, so a failing command yields only the lines it
    // printed.
    int status = 0;
    ::waitpid(pid, &status, 0);
    return lines;
}

} // namespace

Options ParseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--million") {
            options.shape.folders = 100'000;
            options.shape.files = 1'000'000;
        } else if (arg == "--all-mp3") {
            options.shape.allMp3 = true;
        } else if (arg == "--deep" ||
                   (arg == "--shape" && i + 1 < argc && std::string(argv[i + 1]) == "deep")) {
            options.shape.deepChains = 2'000;
            // Adding the comparison's result skips the "deep" word only for the --shape form,
            // because --deep takes no value.
            i += arg == "--shape";
        } else if (arg == "--shape" && i + 1 < argc) {
            const std::string layout = argv[++i];
            options.shape.layout = layout == "broad"         ? TreeShape::Layout::Broad
                                   : layout == "huge-folder" ? TreeShape::Layout::HugeFolder
                                                             : TreeShape::Layout::Bushy;
        } else if (arg == "--size" && i + 1 < argc) {
            const std::string size = argv[++i];
            // atol stops at the comma, and the files figure is read after it. Without a comma,
            // find returns npos, npos+1 wraps to 0, and both figures are the same: "5000,80000"
            // gives 5000 and 80000, while "5000" gives 5000 and 5000.
            options.shape.folders = static_cast<std::size_t>(std::atol(size.c_str()));
            options.shape.files =
                static_cast<std::size_t>(std::atol(size.substr(size.find(',') + 1).c_str()));
        } else if (arg == "--root" && i + 1 < argc) {
            options.root = argv[++i];
            options.existing = true;
        } else if (arg == "--ext" && i + 1 < argc) {
            options.extension = argv[++i];
        } else if (arg == "--slow-ms" && i + 1 < argc) {
            // Any given value turns the slow drive on, with negative values clamped to 0; only the
            // default of -1 leaves it off.
            options.slowMs = std::max(0, std::atoi(argv[++i]));
        } else if (arg == "--cold") {
            options.cold = true;
        } else if (arg == "--rounds" && i + 1 < argc) {
            // The value is at least 1, so 0 stays reserved for the benchmark's own default.
            options.rounds = std::max(1, std::atoi(argv[++i]));
        } else if (arg.rfind("--", 0) == 0) {
            options.rest.push_back(arg);
            // An unknown option passes through to the benchmark with the next argument, unless
            // that argument itself starts with "--".
            if (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0)
                options.rest.push_back(argv[++i]);
        } else {
            // A bare argument names the root but, unlike --root, leaves existing false, so a tree
            // is still generated there when the folder is missing.
            options.root = arg;
        }
    }
    if (options.root.empty()) {
        // This array is indexed by the Layout value in the enum's order Bushy, Broad, HugeFolder;
        // the default shape gives "tunelode-bench-20000-200000" in the temporary folder.
        const char* layouts[] = {"", "-broad", "-huge-folder"};
        const std::string name = options.shape.deepChains
                                     ? "tunelode-bench-deep"
                                     : "tunelode-bench-" + std::to_string(options.shape.folders) + "-" +
                                           std::to_string(options.shape.files) +
                                           layouts[static_cast<int>(options.shape.layout)] +
                                           (options.shape.allMp3 ? "-all-mp3" : "");
        options.root = (std::filesystem::temp_directory_path() / name).string();
    }
    return options;
}

void EnsureTree(const Options& options)
{
    if (options.existing || std::filesystem::exists(options.root))
        return;
    // Made aside and renamed when complete: a run stopped halfway leaves no
    // smaller tree for the next run to take as the whole one.
    const std::string partial = options.root + ".partial";
    // Removes what a stopped run left behind, because MakeTree needs a root that does not exist
    // yet.
    std::filesystem::remove_all(partial);
    std::printf("making the tree in %s ...\n", options.root.c_str());
    std::fflush(stdout);
    const TreeCounts counts = MakeTree(partial, options.shape);
    std::filesystem::rename(partial, options.root);
    std::printf("%zu folders, %zu files, %zu mp3\n", counts.folders, counts.files, counts.mp3Files);
}

void DropCaches()
{
    ::sync();
    // sync has just written back dirty pages so that they can be dropped; writing 3 frees the page
    // cache as well as the dentries and inodes.
    std::ofstream drop("/proc/sys/vm/drop_caches");
    // Exits with status 2 rather than timing a warm run as if it were a cold one.
    if (::geteuid() != 0 || !(drop << "3\n" << std::flush)) {
        std::fprintf(stderr, "cold mode: the caches cannot be dropped (this needs root and a writable "
                             "/proc/sys/vm/drop_caches); no cold figure is given\n");
        std::exit(2);
    }
}

std::size_t RunFind(const std::string& root, bool countLines, const std::string& extension)
{
    // -printf '%s\n' prints one line per matching file, so the counted lines equal the files
    // found; -iname also matches upper-case extensions.
    return Spawn({"find", root, "-xdev", "-type", "f", "-iname", "*." + extension, "-printf", "%s\n"},
                 countLines);
}

// command -v runs in the shell that system starts, and a zero status means fdfind is on PATH.
bool FdInstalled() { return std::system("command -v fdfind >/dev/null 2>&1") == 0; }

void RunFd(const std::string& root, const std::string& extension, bool oneFileSystem)
{
    // The empty pattern matches every name, leaving -e to select by extension, and -S +0b keeps
    // files of any size.
    std::vector<std::string> args{"fdfind", "-u", "-j8", "-t", "f", "-e", extension, "-S", "+0b", "", root};
    // --one-file-system is inserted directly after the program name.
    if (oneFileSystem)
        args.insert(args.begin() + 1, "--one-file-system");
    Spawn(args, false);
}

SlowMount::SlowMount(const std::string& tree, int slowMs, const char* argv0)
{
    // The FUSE server is looked for in the folder of the benchmark's own path.
    const std::string server = (std::filesystem::path(argv0).parent_path() / "slow_fuse").string();
    if (!std::filesystem::exists("/dev/fuse") || !std::filesystem::exists(server)) {
        std::printf("slow drive: no FUSE here (/dev/fuse or %s missing); no slow-drive figure\n",
                    server.c_str());
        return;
    }
    // mkdtemp replaces the X's in place, so the array must be writable.
    char mountPoint[] = "/tmp/tunelode-slow-XXXXXX";
    if (!::mkdtemp(mountPoint))
        return;
    std::vector<std::string> args{server, tree, mountPoint, std::to_string(slowMs)};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        pid_ = -1;
        return;
    }
    // Mounted once the mount point is another file system than its parent.
    for (int tries = 0; tries < 500; ++tries) {
        // 500 tries of 10 ms give the server about 5 seconds; if it never mounts, root stays
        // empty, which DriveRoot reports as no slow drive.
        struct stat point {
        }, parent{};
        if (::stat(mountPoint, &point) == 0 && ::stat("/tmp", &parent) == 0 &&
            point.st_dev != parent.st_dev) {
            root = mountPoint;
            return;
        }
        ::usleep(10'000);
    }
    std::printf("slow drive: the FUSE server did not mount; no slow-drive figure\n");
}

std::string DriveRoot(const Options& options, const char* argv0, std::unique_ptr<SlowMount>& slow)
{
    if (options.slowMs < 0)
        return options.root;
    // The SlowMount is stored in the caller's pointer, so the mount lasts as long as the caller
    // keeps it.
    slow = std::make_unique<SlowMount>(options.root, options.slowMs, argv0);
    if (!slow->root.empty())
        std::printf("slow drive: every request answered after %d ms\n", options.slowMs);
    return slow->root;
}

SlowMount::~SlowMount()
{
    if (pid_ < 0)
        return;
    // The folder is unmounted before waiting for the server, and the mount point folder is removed
    // only after the server is reaped.
    if (!root.empty())
        Spawn({"fusermount3", "-u", root}, false);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    if (!root.empty())
        ::rmdir(root.c_str());
}

void PrintLoad()
{
    // getloadavg fills in the 1-, 5- and 15-minute averages, which stay 0 if it fails.
    double load[3] = {};
    ::getloadavg(load, 3);
    std::printf("load average %.2f %.2f %.2f on %ld processors\n", load[0], load[1], load[2],
                ::sysconf(_SC_NPROCESSORS_ONLN));
}

long StatusKiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string name, unit;
    long value = 0;
    // Reads each line's first word. On a match the number after it is returned, so "VmRSS:   51234
    // kB" gives 51234; otherwise getline discards the rest of the line. A missing field gives 0.
    while (status >> name) {
        if (name == field) {
            status >> value;
            return value;
        }
        std::getline(status, unit);
    }
    return 0;
}

} // namespace tunelode::bench
