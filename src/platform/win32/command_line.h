#pragma once

#include <optional>

namespace tunelode::win32 {

// The options -h (--help, -?, /?) and -v (--version), and any other word that
// starts with '-' as an unknown option. The program has no console of its
// own: the answer goes to its standard output or error when the starter gave
// it one (a pipe or a file), else to the console of the program that started
// it, else into a message box. Gives the exit status when the program ends
// there: 0 after an answer, 2 for an unknown option.
std::optional<int> AnswerCommandLine(const char* version, const char* summary);

} // namespace tunelode::win32
