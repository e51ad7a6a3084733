// Runs one calculation screen as the hub's dispatch does, on a cleared screen
// of a headless machine, until the script is used up (the screen waits), the
// screen is left or a failure leaves it, for the screen tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "runtime/failure.h"
#include "runtime/screen_text.h"
#include "screenkit/program_run.h"

namespace fuelcalc::testing {

using platform::headless::Script;

struct ScreenBench : ::testing::Test {
  std::unique_ptr<platform::headless::HeadlessBackend> backend;
  std::unique_ptr<platform::Machine> pc;
  bool left = false;                              // the screen returned
  std::optional<runtime::FailureKind> failure;    // a failure left it
  std::function<void(platform::Machine&)> setUp;  // runs on each new machine

  void Run(void (*screen)(), Script script) {
    pc.reset();
    backend = std::make_unique<platform::headless::HeadlessBackend>(std::move(script));
    pc = std::make_unique<platform::Machine>(*backend);
    if (setUp) setUp(*pc);
    left = false;
    failure.reset();
    try {
      screenkit::RunScreenProgram("", [&] {
        runtime::Color(0, 0);
        runtime::Cls();
        try {
          screen();
          left = true;
        } catch (const runtime::Failure& f) {
          failure = f.kind();
        }
      });
    } catch (const platform::headless::ScriptExhausted&) {
    }
  }
  std::string Cut(int row, int from, int to) { return backend->Cut(row, from, to); }
  std::string Attrs(int row, int from, int to) { return backend->Attrs(row, from, to); }
  // `s` `n` times: a run of cells, or of their attributes ("1F").
  static std::string Repeat(const std::string& s, int n) {
    std::string out;
    while (n-- > 0) out += s;
    return out;
  }
};

}  // namespace fuelcalc::testing
