// For the tests of a whole program: a machine on the headless backend, built
// afresh for each run with that run's script, and the screen read back.
#pragma once

#include <memory>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace platform::headless {

struct ProgramBench {
  std::unique_ptr<HeadlessBackend> backend;
  std::unique_ptr<Machine> pc;

  void Start(Script script, int adapter = kDefaultAdapter) {
    pc.reset();
    backend = std::make_unique<HeadlessBackend>(std::move(script));
    pc = std::make_unique<Machine>(*backend, adapter);
  }
  // Columns from..to of a row as UTF-8, and their attributes in hex.
  std::string Cut(int row, int from, int to) const { return backend->Cut(row, from, to); }
  std::string Attrs(int row, int from, int to) const { return backend->Attrs(row, from, to); }
};

}  // namespace platform::headless
