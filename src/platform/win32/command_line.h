#pragma once

#include "rules/command_line.h"

#include <optional>

namespace tunelode::win32 {

// Reads the program's command line, "/?" taken for help as well. The
// program has no console of its own: the answer goes to its standard output
// or error when the starter gave it one (a pipe or a file), else to the
// console of the program that started it, else into a message box. Gives the
// exit status when the program ends there.
std::optional<int> AnswerCommandLine(const rules::ProgramDescription& program);

} // namespace tunelode::win32
