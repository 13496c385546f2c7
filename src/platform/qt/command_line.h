#pragma once

#include <optional>

namespace tunelode::qt {

// The options --help (-h) and --version (-v). Qt's own options (-platform,
// -style, ...) are left to QApplication, which takes them out of argv.
struct ProgramDescription {
    const char* version;
    const char* summary;
};

// Answers --help or --version on standard output, before any display is
// needed. Gives the exit status when the program ends there.
std::optional<int> AnswerInformationOptions(int argc, char** argv, const ProgramDescription& program);

// Once QApplication has taken its own options: any option left is unknown,
// reported in one line on standard error. Gives the exit status then.
std::optional<int> RejectUnknownOptions(const ProgramDescription& program);

inline constexpr int kUnknownOptionStatus = 2;

} // namespace tunelode::qt
