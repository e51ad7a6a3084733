// Test bench of the calculation screens: one screen run in-process on the
// headless backend as the hub's dispatch runs it, on a cleared screen, until
// the script is used up (the screen waits), the screen is left or a failure
// leaves it (the failure the hub's trap would take is recorded).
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

namespace fuelcalc {

inline std::string Repeat(const std::string& s, int n) {
  std::string out;
  while (n-- > 0) out += s;
  return out;
}

struct ScreenBench : testing::Test {
  std::unique_ptr<platform::headless::HeadlessBackend> backend;
  std::unique_ptr<platform::Machine> pc;
  bool left = false;
  std::optional<runtime::FailureKind> failure;    // the failure that left the screen
  std::function<void()> clockWatcher;             // given to each new backend: a look during pauses
  std::function<void(platform::Machine&)> setUp;  // run on each new machine before the screen

  void Run(void (*screen)(), platform::headless::Script script) {
    pc.reset();
    backend = std::make_unique<platform::headless::HeadlessBackend>(std::move(script));
    if (clockWatcher) backend->SetClockWatcher(clockWatcher);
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
};

}  // namespace fuelcalc
