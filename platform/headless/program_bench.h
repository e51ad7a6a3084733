// For the tests of a program or of one of its screens: a machine on the
// headless backend, built afresh for each run with that run's script, a body
// played over the script until it returns or the script is used up, and the
// screen read back; and the texts expected rows are made of.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace platform::headless {

struct ProgramBench {
  std::unique_ptr<HeadlessBackend> backend;
  std::unique_ptr<Machine> pc;
  std::function<void()> clockWatcher;   // given to each new backend: a look during pauses
  std::function<void(Machine&)> setUp;  // run on each new machine (a printer, a port)

  void Start(Script script, int adapter = kDefaultAdapter) {
    pc.reset();
    backend = std::make_unique<HeadlessBackend>(std::move(script));
    if (clockWatcher) backend->SetClockWatcher(clockWatcher);
    pc = std::make_unique<Machine>(*backend, adapter);
    if (setUp) setUp(*pc);
  }
  // Plays the script to `body`: true when it returned, false when the script
  // was used up while it still waited for input (no failure: that is how a
  // scripted run ends when the script does not end it).
  static bool Play(const std::function<void()>& body) {
    try {
      body();
      return true;
    } catch (const ScriptExhausted&) {
      return false;
    }
  }
  // Columns from..to of a row as UTF-8, and their attributes in hex.
  std::string Cut(int row, int from, int to) const { return backend->Cut(row, from, to); }
  std::string Attrs(int row, int from, int to) const { return backend->Attrs(row, from, to); }
};

// `s` written `n` times.
inline std::string Repeat(const std::string& s, int n) {
  std::string out;
  while (n-- > 0) out += s;
  return out;
}

// A row's attributes from runs of (cells, attribute), in the form the headless
// backend gives them.
inline std::string AttrRuns(const std::vector<std::pair<int, int>>& runs) {
  std::string out;
  char hex[3];
  for (auto [count, attr] : runs) {
    std::snprintf(hex, sizeof hex, "%02X", attr);
    out += Repeat(hex, count);
  }
  return out;
}

}  // namespace platform::headless
