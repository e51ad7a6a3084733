#include "runtime/program.h"

#include "platform/machine.h"
#include "runtime/failure.h"
#include "runtime/screen_text.h"

namespace runtime {

ProgramState& Program() { return ProgramScope::Current(); }

ProgramScope::ProgramScope(std::string commandTail) {
  state().commandTail = std::move(commandTail);
  if (platform::HaveMachine()) {
    platform::CursorShape shape = platform::PC().video().Shape();
    state().cursorStart = shape.start & 0x1F;
    state().cursorEnd = shape.end;
  }
}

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
