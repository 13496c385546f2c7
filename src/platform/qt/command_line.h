#pragma once

#include "rules/command_line.h"

#include <optional>

namespace tunelode::qt {

// Reads the command line before any display is needed, with Qt's own
// options (-platform, -style, ...) known as the toolkit's, and writes the
// answer to the standard output or error. Gives the exit status when the
// program ends there.
std::optional<int> AnswerCommandLine(int argc, char** argv, const rules::ProgramDescription& program);

} // namespace tunelode::qt
