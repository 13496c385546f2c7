#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tunelode::rules {

// The program's command line, read the same way on every system: -h (--help,
// -?) and -v (--version) answer and end the program; every other word that
// starts with '-' is an unknown option, and every plain word (a file name,
// most likely) is refused, since the program opens no files; "--" ends the
// options. A backend gives the words and writes the answer.

struct ProgramDescription {
    std::string_view version;
    std::string_view summary;
};

// An option the window toolkit reads from the command line itself; with or
// without a value (the next word, or after '='). One dash or two alike.
struct ToolkitOption {
    std::string_view name;
    std::string_view value; // what the value is, for the help; empty: the option takes none
};

struct CommandLineConventions {
    std::string_view programName; // as the usage line shows it
    bool slashHelp = false;       // "/?" asks for help too, as Windows programs take it
    std::vector<ToolkitOption> toolkitOptions{};
};

inline constexpr int kCommandLineErrorStatus = 2;

struct CommandLineAnswer {
    std::optional<int> exitStatus; // the program ends with it; none: the program runs
    std::string output;            // for the standard output
    std::string error;             // for the standard error
};

// `words`: the arguments after the program's own name. Help and version
// answer wherever they stand, the first of them met; otherwise unknown
// options, then plain words, end the program with one line on the
// standard error and kCommandLineErrorStatus.
CommandLineAnswer ReadCommandLine(const std::vector<std::string>& words, const ProgramDescription& program,
                                  const CommandLineConventions& conventions);

} // namespace tunelode::rules
