// Adapter detection, the BIOS geometry, attributes and the single-cell access
// to video memory with the retrace rule.
#include <array>

#include "platform/machine.h"
#include "screenkit/console.h"
#include "screenkit/console_internal.h"

namespace screenkit {

using platform::PC;
using platform::Regs;

namespace detail {

Geometry ReadGeometry() {
  Regs r;
  r.ax = 0x0F00;
  PC().Interrupt(0x10, r);
  return {r.al(), r.ah(), r.bh(), PC().memory().BdaWord(platform::bda::kPageSize)};
}

uint8_t CrtcByte() { return PC().memory().Bda(platform::bda::kCrtcPort); }

bool EgaInfoAnswered() {
  Regs r;
  r.ax = 0x1200;
  r.bx = 0x0010;
  PC().Interrupt(0x10, r);
  return r.bl() != 0x10;
}

uint16_t VideoSegment() {
  if (Console().videoSegment == 0) DetectAdapter();
  return Console().videoSegment;
}

uint16_t PageSegment(uint16_t base, const Geometry& g, uint8_t page) {
  if (page == 0xFF) page = g.activePage;
  return uint16_t(base + page * (g.pageSize / 16));
}

uint16_t CellOffset(uint8_t rowBytes, int16_t row, int16_t col) {
  uint8_t r = uint8_t(uint8_t(row) - 1);
  return uint16_t(r * rowBytes + (col - 1) * 2);
}

uint16_t CursorOffset(uint8_t rowBytes, uint8_t page) {
  Regs r;
  r.ax = 0x0300;
  r.set_bh(page);
  PC().Interrupt(0x10, r);
  return uint16_t(r.dh() * rowBytes + r.dl() * 2);
}

void WaitRetrace(uint16_t port) {
  // A real adapter changes the bit within one frame; this many reads are far
  // more than a frame lasts, so the bound only matters for a port that is stuck.
  constexpr int kMaxReads = 0x10000;
  for (int n = 0; n < kMaxReads && (PC().In(port) & 1); ++n) {
  }
  // Interrupts would be disabled from here to the end of the one access; the
  // emulated PC delivers none in between.
  for (int n = 0; n < kMaxReads && !(PC().In(port) & 1); ++n) {
  }
}

void PutAttr(uint16_t segment, uint16_t& offset, uint8_t attr, uint16_t port) {
  if (port) WaitRetrace(port);
  PC().memory().Write(segment, uint16_t(offset + 1), attr);
  offset = uint16_t(offset + 2);
}

}  // namespace detail

using namespace detail;

int16_t DetectAdapter() {
  ConsoleState& st = Console();
  if (st.adapterCode != 0) return st.adapterCode;

  st.videoSegment = platform::kColourSegment;
  bool mono = CrtcByte() == kMonoCrtc;
  auto detect = [&]() -> int16_t {
    if (mono) {
      st.videoSegment = platform::kMonoSegment;
      // A Hercules card toggles bit 7 of its status port with the vertical retrace.
      uint8_t first = PC().In(kMonoStatusPort) & 0x80;
      for (int n = 0; n < 0x8000; ++n)
        if ((PC().In(kMonoStatusPort) & 0x80) != first) return 2;
    }
    Regs r;
    r.ax = 0x1A00;
    PC().Interrupt(0x10, r);
    if (r.al() == 0x1A) {
      if (r.bl() == 7) return mono ? 6 : 11;
      if (r.bl() == 8) return mono ? 6 : 7;
    }
    r = Regs{};
    r.ax = 0x1200;
    r.bx = 0x0010;
    PC().Interrupt(0x10, r);
    if (r.bl() != 0x10) {
      if ((r.cl() & 6) != 6) return r.bh() == 0 ? 5 : 4;
      if (r.bh() == 0) return 10;
    }
    if (mono) return 1;
    r = Regs{};
    r.ax = 0x1A00;
    PC().Interrupt(0x10, r);
    if (r.al() == 0) {
      st.retracePort = kColourStatusPort;
      return 3;
    }
    st.retracePort = 0;
    return r.bl() == 0x0B ? 8 : 9;
  };
  st.adapterCode = detect();
  return st.adapterCode;
}

void GetVideoState(int16_t& mode, int16_t& page, int16_t& pageSize, int16_t& rows, int16_t& cols) {
  Geometry g = ReadGeometry();
  mode = g.mode;
  page = g.activePage;
  pageSize = int16_t(g.pageSize);
  cols = g.columns;
  if (CrtcByte() == kMonoCrtc || !EgaInfoAnswered())
    rows = 25;
  else
    rows = int16_t(PC().memory().Bda(platform::bda::kRowsMinusOne) + 1);
}

int16_t MakeAttr(int16_t& fg, int16_t& bg) {
  return int16_t((fg & 15) + (fg & 16) * 8 + (bg & 7) * 16);
}

void SplitAttr(int16_t& attr, int16_t& fg, int16_t& bg) {
  uint8_t a = uint8_t(attr);
  fg = int16_t((a & 15) + ((a & 0x80) ? 16 : 0));
  bg = int16_t((a & 0x70) / 16);
}

uint8_t MonitorTypeTable(int adapterCode) {
  static constexpr std::array<uint8_t, 12> kTypes = {1, 1, 2, 1, 3, 1, 3, 1, 3, 3, 3, 0};
  if (adapterCode < 1 || adapterCode > 12) return 0;
  return kTypes[adapterCode - 1];
}

void SnowPutCell(uint16_t segment, uint16_t& offset, uint8_t ch, uint8_t attr, uint16_t port) {
  if (port) WaitRetrace(port);
  PC().memory().WriteWord(segment, offset, uint16_t(attr << 8 | ch));
  offset = uint16_t(offset + 2);
}

void SnowPutChar(uint16_t segment, uint16_t& offset, uint8_t ch, uint16_t port) {
  if (port) WaitRetrace(port);
  PC().memory().Write(segment, offset, ch);
  offset = uint16_t(offset + 2);
}

void FramePut(uint16_t segment, uint16_t& offset, uint8_t ch, uint8_t attr, uint16_t port) {
  if (attr == kCharsOnly)
    SnowPutChar(segment, offset, ch, port);
  else
    SnowPutCell(segment, offset, ch, attr, port);
}

uint16_t SnowGetCell(uint16_t segment, uint16_t offset, uint16_t port) {
  if (port) WaitRetrace(port);
  return PC().memory().ReadWord(segment, offset);
}

uint8_t SnowGetChar(uint16_t segment, uint16_t offset, uint16_t port) {
  if (port) WaitRetrace(port);
  return PC().memory().Read(segment, offset);
}

void SnowMoveCells(uint16_t segment, uint16_t from, uint16_t to, uint16_t cells, uint16_t port) {
  if (cells == 0 || from == to) return;
  // Backwards when the target lies above the source, so an overlapping run
  // is not overwritten before it is read.
  bool backwards = to > from;
  for (uint16_t i = 0; i < cells; ++i) {
    uint16_t k = backwards ? uint16_t(cells - 1 - i) : i;
    uint16_t cell = SnowGetCell(segment, uint16_t(from + 2 * k), port);
    uint16_t at = uint16_t(to + 2 * k);
    SnowPutCell(segment, at, uint8_t(cell), uint8_t(cell >> 8), port);
  }
}

}  // namespace screenkit
