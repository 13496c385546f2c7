// The command line as both programs read it: the words in, the answer out.
#include "rules/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tunelode::rules;

namespace {

const ProgramDescription kProgram{"1.0", "Finds things."};
// An empty placeholder marks a toolkit option that takes no value, so "-reverse" runs on its own
// while "-platform" takes the next word. Help-all lists them as "-platform <name>" and "-reverse".
const CommandLineConventions kToolkit{.programName = "tunelode",
                                      .toolkitOptions = {{"platform", "name"}, {"reverse", ""}}};
// With slashHelp, "/?" asks for help; under kToolkit it counts as a file name. These conventions
// have no toolkit options, so "-platform" and "--help-all" are unknown here.
const CommandLineConventions kWindows{.programName = "tunelode.exe", .slashHelp = true};

TEST(CommandLine, AnswersRefusesOrRuns)
{
    // An answer without an exit status means the program goes on to run, and value_or maps that to
    // -1 so it matches the table.
    constexpr int kRuns = -1;
    struct Case {
        std::vector<std::string> words;
        const CommandLineConventions& conventions;
        int status;
        std::string output; // its first line, for help
        std::string error;
    };
    // The usage line names the conventions' programName, while the version line and the errors say
    // tunelode under both.
    const std::string help = "Usage: tunelode [options]";
    const Case cases[] = {
        {{}, kToolkit, kRuns, "", ""},
        {{"--version"}, kToolkit, 0, "tunelode 1.0", ""},
        {{"-v"}, kToolkit, 0, "tunelode 1.0", ""},
        {{"-h"}, kToolkit, 0, help, ""},
        {{"--help"}, kToolkit, 0, help, ""},
        {{"-?"}, kToolkit, 0, help, ""},
        {{"--help-all"}, kToolkit, 0, help, ""},
        {{"/?"}, kWindows, 0, "Usage: tunelode.exe [options]", ""},
        // Help and version answer wherever they stand, the first one met.
        {{"--bogus", "song.mp3", "-v", "-h"}, kToolkit, 0, "tunelode 1.0", ""},
        // The toolkit's own options run, with their values, in either form.
        {{"-platform", "offscreen", "--reverse"}, kToolkit, kRuns, "", ""},
        {{"--platform=offscreen"}, kToolkit, kRuns, "", ""},
        {{"-reverse", "--version"}, kToolkit, 0, "tunelode 1.0", ""}, // not -r -e -v ...
        {{"-platform", "offscreen", "--bogus"}, kToolkit, 2, "", "tunelode: Unknown option 'bogus'."},
        {{"-platform"}, kWindows, 2, "", "tunelode: Unknown option 'platform'."},
        {{"--help-all"}, kWindows, 2, "", "tunelode: Unknown option 'help-all'."},
        {{"-x", "--bogus"}, kToolkit, 2, "", "tunelode: Unknown options: x, bogus."},
        {{"--help=1"}, kToolkit, 2, "", "tunelode: Unknown option 'help=1'."},
        // Unknown options before plain words, which the program never opens.
        {{"song.mp3", "-x"}, kToolkit, 2, "", "tunelode: Unknown option 'x'."},
        {{"song.mp3"}, kToolkit, 2, "", "tunelode: Files on the command line are not supported: song.mp3."},
        {{"a.mp3", "-"}, kWindows, 2, "", "tunelode: Files on the command line are not supported: a.mp3, -."},
        {{"--", "-v"}, kToolkit, 2, "", "tunelode: Files on the command line are not supported: -v."},
        {{"/?"}, kToolkit, 2, "", "tunelode: Files on the command line are not supported: /?."},
    };
    for (const Case& c : cases) {
        std::string words;
        for (const std::string& word : c.words)
            words += "[" + word + "]";
        const CommandLineAnswer answer = ReadCommandLine(c.words, kProgram, c.conventions);
        EXPECT_EQ(answer.exitStatus.value_or(kRuns), c.status) << words;
        // Only the first line of the output is compared. For a version answer that is all of it,
        // "tunelode 1.0".
        EXPECT_EQ(answer.output.substr(0, answer.output.find('\n')), c.output) << words;
        // The error is compared with a trailing newline unless none is expected.
        EXPECT_EQ(answer.error, c.error.empty() ? "" : c.error + "\n") << words;
    }
}

TEST(CommandLine, HelpListsTheOptionsAndTheToolkitsOnlyWhenAskedForAll)
{
    const std::string help = ReadCommandLine({"-h"}, kProgram, kToolkit).output;
    EXPECT_EQ(help, "Usage: tunelode [options]\n"
                    "Finds things.\n"
                    "\n"
                    "Options:\n"
                    "  -?, -h, --help  Displays help on commandline options.\n"
                    "  --help-all      Displays help including the window toolkit's options.\n"
                    "  -v, --version   Displays version information.\n");
    // Help-all is the plain help followed by a blank line and the toolkit's options. Without
    // toolkit options, the --help-all line is left out of help altogether.
    EXPECT_EQ(ReadCommandLine({"--help-all"}, kProgram, kToolkit).output,
              help + "\nOptions of the window toolkit:\n  -platform <name>\n  -reverse\n");
    EXPECT_EQ(ReadCommandLine({"-h"}, kProgram, kWindows).output.find("help-all"), std::string::npos);
}

} // namespace
