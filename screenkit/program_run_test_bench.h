// For the tests of a screen or a pop-up that a program calls: the program
// bench, and a body run in-process as one program of the suite until it
// returns, the script is used up while it waits, or a failure leaves it. That
// failure is kept, as the trap of the calling program would take it, and goes
// no further.
#pragma once

#include <functional>
#include <optional>

#include "platform/headless/program_bench.h"
#include "runtime/failure.h"
#include "screenkit/program_run.h"

namespace screenkit::testing {

struct ProgramRunBench : platform::headless::ProgramBench {
  std::optional<runtime::FailureKind> failure;  // the failure that left the last body

  // Runs `body` on the machine of the last Start; true when it returned.
  bool RunAsProgram(const std::function<void()>& body) {
    bool returned = false;
    failure.reset();
    Play([&] {
      RunScreenProgram("", [&] {
        try {
          body();
          returned = true;
        } catch (const runtime::Failure& f) {
          failure = f.kind();
        }
      });
    });
    return returned;
  }
};

}  // namespace screenkit::testing
