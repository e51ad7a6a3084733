#include "runtime/program.h"

#include "platform/machine.h"
#include "runtime/failure.h"
#include "runtime/screen_text.h"

namespace runtime {

namespace {
ProgramState processState;
ProgramState* current = &processState;
}  // namespace

ProgramState& Program() { return *current; }

ProgramScope::ProgramScope(std::string commandTail) : previous_(current) {
  state_.commandTail = std::move(commandTail);
  if (platform::HaveMachine()) {
    platform::CursorShape shape = platform::PC().video().Shape();
    state_.cursorStart = shape.start & 0x1F;
    state_.cursorEnd = shape.end;
  }
  current = &state_;
}

ProgramScope::~ProgramScope() { current = previous_; }

void EndProgram(int status) { throw ProgramEnd{status}; }

void EndOnFailure(const Failure& failure) {
  // In light grey on black whatever colours the program left, as the run-time's
  // own messages are: a failure right after a screen was cleared to black stays readable.
  Color(7, 0);
  if (CursorCol() > 1) Print("");
  Print(std::string(failure.what()) + " in " + failure.where());
  Print("Hit any key to return to system");
  platform::PC().WaitKey();
}

int RunProgram(const std::string& commandTail, const std::function<void()>& body) {
  ProgramScope scope(commandTail);
  try {
    body();
  } catch (const ProgramEnd& end) {
    return end.status;
  } catch (const Failure& failure) {
    EndOnFailure(failure);
  }
  return 0;
}

}  // namespace runtime
