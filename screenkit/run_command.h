// Starting another program of the suite: a command line run through the
// command interpreter, as the menu programs start their children.
#pragma once

#include <string>

namespace screenkit {

// Runs a command line through the command interpreter and waits; a start the
// system refuses is a failure ("Out of memory" or "Illegal function call").
// What the child does and its exit status are not looked at.
void RunCommandLine(const std::string& line);

}  // namespace screenkit
