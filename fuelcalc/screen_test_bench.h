// Test bench of the calculation screens: one screen run in-process on the
// headless backend as the hub's dispatch runs it, on a cleared screen, until
// the script is used up (the screen waits), the screen is left or a failure
// leaves it (the failure the hub's trap would take is recorded).
#pragma once

#include <gtest/gtest.h>

#include "platform/headless/program_bench.h"
#include "runtime/screen_text.h"
#include "screenkit/program_run_test_bench.h"

namespace fuelcalc {

using platform::headless::Repeat;

struct ScreenBench : testing::Test, screenkit::testing::ProgramRunBench {
  bool left = false;  // the screen returned

  void Run(void (*screen)(), platform::headless::Script script) {
    Start(std::move(script));
    left = RunAsProgram([&] {
      runtime::Color(0, 0);
      runtime::Cls();
      screen();
    });
  }
};

}  // namespace fuelcalc
