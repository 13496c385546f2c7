/*
 * Reads the argument words left to right and answers with help or version text and status 0 as
 * soon as either is met, else with one error line and kCommandLineErrorStatus, else with an empty
 * answer that lets the program run. Toolkit options pass unreported, with their value word
 * skipped. Unknown options are reported before plain words, and only once every word has been
 * read.
 */
#include "rules/command_line.h"

#include <algorithm>

namespace tunelode::rules {

namespace {

enum class Request { None, Help, HelpAll, Version };

// Takes the name with its dashes already removed, so "-h", "--h", "-help" and "--help" all match;
// a name with "=value" attached matches none of these.
Request RequestOf(std::string_view name)
{
    if (name == "h" || name == "help" || name == "?")
        return Request::Help;
    if (name == "help-all")
        return Request::HelpAll;
    if (name == "v" || name == "version")
        return Request::Version;
    return Request::None;
}

const ToolkitOption* ToolkitOptionNamed(const CommandLineConventions& conventions, std::string_view name)
{
    const auto found = std::find_if(conventions.toolkitOptions.begin(), conventions.toolkitOptions.end(),
                                    [name](const ToolkitOption& option) { return option.name == name; });
    return found == conventions.toolkitOptions.end() ? nullptr : &*found;
}

std::string Help(const ProgramDescription& program, const CommandLineConventions& conventions, bool all)
{
    std::string text = "Usage: " + std::string(conventions.programName) + " [options]\n" +
                       std::string(program.summary) +
                       "\n\nOptions:\n"
                       "  -?, -h, --help  Displays help on commandline options.\n";
    // The --help-all line is offered only when there are toolkit options, as ReadCommandLine takes
    // --help-all as a request only then.
    if (!conventions.toolkitOptions.empty())
        text += "  --help-all      Displays help including the window toolkit's options.\n";
    text += "  -v, --version   Displays version information.\n";
    if (all && !conventions.toolkitOptions.empty()) {
        text += "\nOptions of the window toolkit:\n";
        for (const ToolkitOption& option : conventions.toolkitOptions)
            text += "  -" + std::string(option.name) +
                    (option.value.empty() ? "" : " <" + std::string(option.value) + ">") + "\n";
    }
    return text;
}

// "a", or "a, b": as the error line lists names.
std::string Listed(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

CommandLineAnswer ReadCommandLine(const std::vector<std::string>& words, const ProgramDescription& program,
                                  const CommandLineConventions& conventions)
{
    std::vector<std::string> unknown, plain;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (optionsEnded || word.size() < 2 || word[0] != '-') {
            if (!optionsEnded && conventions.slashHelp && word == "/?")
                return {0, Help(program, conventions, false), {}};
            plain.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        // Strips one dash, or two when the second is a dash too: "-x" and "--x" give "x", and
        // "---x" gives "-x".
        std::string_view name = std::string_view(word).substr(word[1] == '-' ? 2 : 1);
        switch (RequestOf(name)) {
        case Request::Help: return {0, Help(program, conventions, false), {}};
        case Request::HelpAll:
            if (!conventions.toolkitOptions.empty())
                return {0, Help(program, conventions, true), {}};
            // With no toolkit options, --help-all falls through to the lookup below and is
            // reported as an unknown option.
            break;
        case Request::Version: return {0, "tunelode " + std::string(program.version) + "\n", {}};
        case Request::None: break;
        }
        // An option may carry its value after '=' ("-style=fusion"); only the part before it is
        // looked up, but an unknown one is reported whole, value included.
        const std::size_t equals = name.find('=');
        const ToolkitOption* option = ToolkitOptionNamed(conventions, name.substr(0, equals));
        // A toolkit option that takes a value and has no '=' consumes the next word: "-style
        // fusion x" leaves only "x" as a plain word. Skipping past the last word just ends the
        // loop.
        if (!option)
            unknown.emplace_back(name);
        else if (!option->value.empty() && equals == std::string_view::npos)
            ++i; // its value
    }
    // Unknown options are reported before plain words: with {"-q", "a.mp3"} only "Unknown option
    // 'q'." is written.
    if (unknown.size() == 1)
        return {kCommandLineErrorStatus, {}, "tunelode: Unknown option '" + unknown.front() + "'.\n"};
    if (!unknown.empty())
        return {kCommandLineErrorStatus, {}, "tunelode: Unknown options: " + Listed(unknown) + ".\n"};
    if (!plain.empty())
        return {kCommandLineErrorStatus,
                {},
                "tunelode: Files on the command line are not supported: " + Listed(plain) + ".\n"};
    // No exit status: the program runs.
    return {};
}

} // namespace tunelode::rules
