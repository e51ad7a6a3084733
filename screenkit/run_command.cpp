/*
 * Hands a command line to the DOS command interpreter and turns an unsuccessful start into a
 * runtime failure; neither Fail case has a break, so the switch relies on Fail not returning.
 */
#include "screenkit/run_command.h"

#include "platform/machine.h"
#include "runtime/failure.h"

namespace screenkit {

void RunCommandLine(const std::string& line) {
  switch (platform::PC().dos().RunCommand(line)) {
    case platform::SpawnResult::OutOfMemory: runtime::Fail(runtime::FailureKind::OutOfMemory);
    case platform::SpawnResult::Refused: runtime::Fail(runtime::FailureKind::IllegalFunctionCall);
    default: break;
  }
}

}  // namespace screenkit
