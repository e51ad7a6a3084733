// Printer 1 through the printer BIOS: the ready test and the screen print.
#include "platform/machine.h"
#include "screenkit/console.h"
#include "screenkit/console_internal.h"

namespace screenkit {

using platform::PC;

namespace {

// Sends one character to printer `number` (0 = LPT1); true when accepted:
// selected, and neither out of paper, I/O error nor time-out.
bool Send(uint16_t number, uint8_t ch) {
  platform::Regs r;
  r.set_ah(0x00);
  r.set_al(ch);
  r.dx = number;
  PC().Interrupt(0x17, r);
  return ((r.ah() | 0x80) & 0xBF) == 0x90;
}

}  // namespace

int16_t PrinterReady(int16_t& printer) {
  uint16_t number = uint16_t(printer - 1);
  if (!Send(number, ' ')) return 0;
  if (!Send(number, '\b')) return 0;
  return -1;
}

void ScreenPrint(int16_t& printer, int16_t& page) {
  using namespace detail;
  uint16_t base = VideoSegment();
  Geometry g = ReadGeometry();
  uint16_t segment = PageSegment(base, g, uint8_t(page));
  int rows = Console().adapterCode < 4 ? 25 : PC().memory().Bda(platform::bda::kRowsMinusOne) + 1;
  uint16_t number = uint16_t(printer - 1);
  uint16_t port = Console().retracePort;
  uint16_t offset = 0;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < g.columns; ++c, offset = uint16_t(offset + 2)) {
      if (!Send(number, SnowGetChar(segment, offset, port))) {
        printer = -1;
        return;
      }
    }
    Send(number, '\r');
    Send(number, '\n');
  }
}

}  // namespace screenkit
