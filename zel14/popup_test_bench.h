// The test bench of the hub's pop-ups: a machine on the headless backend, a
// screen of stars in 21h under the pop-up with the text cursor at row 23,
// column 5, and a run of the pop-up until it returns or the script is used up.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "runtime/screen_text.h"
#include "screenkit/program_run.h"

namespace zel14::testing {

struct PopupBench {
  std::unique_ptr<platform::headless::HeadlessBackend> backend;
  std::unique_ptr<platform::Machine> pc;
  bool closed = false;  // the pop-up returned

  // `prepare` sees the machine before the run (a date, a printer).
  void Run(platform::headless::Script script, const std::function<void()>& popup,
           const std::function<void(platform::Machine&)>& prepare = {}) {
    pc.reset();
    backend = std::make_unique<platform::headless::HeadlessBackend>(std::move(script));
    pc = std::make_unique<platform::Machine>(*backend);
    if (prepare) prepare(*pc);
    closed = false;
    try {
      screenkit::RunScreenProgram("", [&] {
        runtime::Color(1, 2);
        runtime::Cls();
        for (int row = 1; row <= 24; ++row) runtime::Print(std::string(80, '*'), false);
        runtime::Locate(23, 5);
        popup();
        closed = true;
      });
    } catch (const platform::headless::ScriptExhausted&) {
    }
  }
  std::string Cut(int row, int from, int to) { return backend->Cut(row, from, to); }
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
