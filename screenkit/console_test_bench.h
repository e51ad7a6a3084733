// A machine on the headless backend with a fresh console state, for the tests
// of the console library.
#pragma once

#include <memory>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "screenkit/console.h"

namespace screenkit::testing {

struct Bench {
  explicit Bench(int adapter = platform::kDefaultAdapter, bool mouse = true,
                 platform::headless::Script script = {})
      : backend(std::move(script)) {
    backend.SetMouse(mouse);
    machine = std::make_unique<platform::Machine>(backend, adapter);
  }

  platform::Machine& pc() { return *machine; }
  platform::Memory& memory() { return machine->memory(); }

  // The cell (character | attribute << 8) at 1-based (row, col) of `page` of
  // the adapter's own text buffer.
  uint16_t Cell(int page, int row, int col) {
    return machine->video().Cell(page, row - 1, col - 1);
  }
  // `n` characters of `page` from (row, col), as bytes.
  std::string Chars(int page, int row, int col, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += char(Cell(page, row, col + i) & 0xFF);
    return s;
  }
  uint8_t Attr(int page, int row, int col) { return Cell(page, row, col) >> 8; }
  // Every cell of page `page` set to `ch` in `attr`.
  void Fill(int page, uint8_t ch, uint8_t attr) {
    for (int r = 0; r < 25; ++r)
      for (int c = 0; c < 80; ++c) machine->video().SetCell(page, r, c, uint16_t(attr << 8 | ch));
  }
  // The BIOS cursor of `page`, 1-based.
  void Cursor(int page, int row, int col) {
    machine->video().SetCursorPosition(page, row - 1, col - 1);
  }
  void ActivePage(int page) {
    platform::Regs r;
    r.ax = uint16_t(0x0500 | page);
    machine->Interrupt(0x10, r);
  }

  platform::headless::HeadlessBackend backend;
  std::unique_ptr<platform::Machine> machine;
  ConsoleScope scope;
};

}  // namespace screenkit::testing
