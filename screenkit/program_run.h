// One run of a program of the suite: the run-time's state, the console
// library's and the shared screen components' own, all fresh for the run and
// given back to the caller's when it ends, so that one program can run
// another in-process.
#pragma once

#include <functional>
#include <string>

namespace screenkit {

// Runs `body` as a program with the command tail; gives its exit status. A
// failure that reaches here ends the program with its message.
int RunScreenProgram(const std::string& tail, const std::function<void()>& body);

}  // namespace screenkit
