// The start of a program of the suite on a real terminal.
#pragma once

#include <functional>
#include <string>

namespace platform::terminal {

// Checks that standard input and output are a terminal (else says so on
// standard error and returns 1), builds the terminal backend and the machine
// (colour VGA, or the monochrome adapter where the terminal has no colours or
// NO_COLOR is set; the printer from ZEL_PRINTER), runs `program` with the
// command tail (the arguments joined by blanks) and gives the terminal back
// on every way out. Returns the program's exit status, 1 when it failed.
int RunOnTerminal(int argc, char** argv,
                  const std::function<int(const std::string& tail)>& program);

// The command tail of argv[1..].
std::string CommandTail(int argc, char** argv);

}  // namespace platform::terminal
