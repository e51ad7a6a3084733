// One run of a program: the state the run-time keeps for it (print colours,
// cursor shape, command tail), its ending, and the ending on a failure.
// Runs nest: a program started in-process by another has a state of its own,
// and the caller's comes back when it ends.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/failure.h"
#include "runtime/run_scope.h"

namespace runtime {

struct ProgramState {
  int foreground = 7;  // print colours: foreground 0 to 31, background 0 to 15
  int background = 0;
  uint8_t cursorStart = 6;  // the cursor shape that showing the cursor restores
  uint8_t cursorEnd = 7;
  bool pendingWrap = false;  // the last cell of the screen was filled without a line end
  std::string commandTail;   // as given, not upper-cased
};

// The state of the program that is running now.
ProgramState& Program();

// Installs a fresh state for its lifetime, with the command tail and the
// cursor shape the screen has now.
class ProgramScope : public RunScope<ProgramState> {
 public:
  explicit ProgramScope(std::string commandTail);
};

// Ends the running program with an exit status (unwinding to RunProgram).
struct ProgramEnd {
  int status;
};
[[noreturn]] void EndProgram(int status = 0);

// Runs a program's body in a scope of its own and gives its exit status. A
// failure that reaches this ends the program the standard way: a line naming
// the failure and where it happened at the text cursor, then "Hit any key to
// return to system", both in light grey on black; a key is awaited and the
// status is 0.
int RunProgram(const std::string& commandTail, const std::function<void()>& body);

// The ending of a program on a failure, as RunProgram does it.
void EndOnFailure(const Failure& failure);

}  // namespace runtime
