// The test bench of the hub's pop-ups: a machine on the headless backend, a
// screen of stars in 21h under the pop-up with the text cursor at row 23,
// column 5, and a run of the pop-up until it returns, the script is used up
// or a failure leaves it (kept in `failure`).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/screen_text.h"
#include "screenkit/program_run_test_bench.h"

namespace zel14::testing {

struct PopupBench : screenkit::testing::ProgramRunBench {
  bool closed = false;  // the pop-up returned

  // `prepare` sees the machine before the run (a date, a printer).
  void Run(platform::headless::Script script, const std::function<void()>& popup,
           const std::function<void(platform::Machine&)>& prepare = {}) {
    Start(std::move(script));
    if (prepare) prepare(*pc);
    closed = RunAsProgram([&] {
      runtime::Color(1, 2);
      runtime::Cls();
      for (int row = 1; row <= 24; ++row) runtime::Print(std::string(80, '*'), false);
      runtime::Locate(23, 5);
      popup();
    });
  }
  // Rows `from` to `to` hold their stars in 21h again.
  void ExpectStars(int from = 1, int to = 24) {
    for (int row = from; row <= to; ++row) {
      ASSERT_EQ(backend->Row(row), std::string(80, '*')) << row;
      for (int col = 1; col <= 80; ++col)
        ASSERT_EQ(backend->Attr(row, col), 0x21) << row << "," << col;
    }
  }
};

}  // namespace zel14::testing
