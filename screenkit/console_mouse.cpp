// The mouse driver (interrupt 33h). Every routine but the reset looks at
// mousePresent first and does nothing, or gives zeros, without a driver.
#include "platform/machine.h"
#include "screenkit/console.h"
#include "screenkit/console_internal.h"

namespace screenkit {

using platform::PC;
using platform::Regs;

namespace {

bool Present() { return Console().mousePresent != 0; }

Regs Driver(uint16_t function, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
  Regs r;
  r.ax = function;
  r.bx = bx;
  r.cx = cx;
  r.dx = dx;
  PC().Interrupt(0x33, r);
  return r;
}

// Asked directly, so that ioErrorCode stays as the file routines left it.
uint8_t DosMajor() {
  Regs r;
  r.ax = 0x3000;
  PC().Interrupt(0x21, r);
  return r.al();
}

}  // namespace

void MouseReset(int16_t& present) {
  // The driver's vector 33h at 0000:00CCh is left zero when no driver is loaded.
  if (PC().memory().ReadWord(0, 0xCC) == 0) {
    present = 0;
    Console().mousePresent = 0;
    return;
  }
  Regs r = Driver(0);
  present = int16_t(r.ax);
  Console().mousePresent = r.al();
}

void MouseShow() {
  if (Present()) Driver(1);
}

void MouseHide() {
  if (Present()) Driver(2);
}

void MouseStatus(int16_t& x, int16_t& y, int16_t& buttons) {
  if (!Present()) {
    x = y = buttons = 0;
    return;
  }
  Regs r = Driver(3);
  x = int16_t(r.cx);
  y = int16_t(r.dx);
  buttons = int16_t(r.bx & 7);
}

void MousePresses(int16_t& button, int16_t& status, int16_t& count, int16_t& x, int16_t& y) {
  if (!Present()) {
    status = count = x = y = 0;
    return;
  }
  Regs r = Driver(5, uint16_t(button - 1));
  status = int16_t(r.ax);
  count = int16_t(r.bx);
  x = int16_t(r.cx);
  y = int16_t(r.dx);
}

void MouseLimits(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right) {
  if (!Present()) return;
  detail::Geometry g = detail::ReadGeometry();
  uint8_t w = g.columns == 80 ? 8 : 16;
  uint8_t h = 8;
  // Seven pixels a row only on a 44-row or taller EGA/VGA screen under a DOS
  // that reports 10 or above as its major version.
  if (detail::CrtcByte() != detail::kMonoCrtc && detail::EgaInfoAnswered() &&
      PC().memory().Bda(platform::bda::kRowsMinusOne) > 42 && DosMajor() >= 10)
    h = 7;
  auto pixels = [](int16_t cell, uint8_t size) {
    return uint16_t(uint8_t(uint8_t(cell) - 1) * size);
  };
  Driver(7, 0, pixels(left, w), pixels(right, w));
  Driver(8, 0, pixels(top, h), pixels(bottom, h));
}

void MouseTextPointer(int16_t& fg, int16_t& bg) {
  if (!Present()) return;
  uint16_t screen = 0x00FF, pointer = 0x0000;
  if (fg == -1) {
    screen |= 0x0F00;
  } else if (fg == -2) {
    screen |= 0x0700;
    pointer |= 0x0700;
  } else {
    pointer |= uint16_t(fg * 256);
  }
  if (bg == -1) {
    screen |= 0xF000;
  } else if (bg == -2) {
    screen |= 0x7000;
    pointer |= 0x7000;
  } else {
    pointer |= uint16_t((bg & 7) * 4096);
  }
  Driver(10, 0, screen, pointer);
}

void MouseCall(int16_t& ax, int16_t& bx, int16_t& cx, int16_t& dx, std::span<uint8_t> buffer) {
  if (!Present()) {
    ax = bx = cx = dx = 0;
    return;
  }
  Regs r;
  r.ax = uint16_t(ax);
  r.bx = uint16_t(bx);
  r.cx = uint16_t(cx);
  r.dx = uint16_t(dx);
  PC().Interrupt(0x33, r, buffer);
  ax = int16_t(r.ax);
  bx = int16_t(r.bx);
  cx = int16_t(r.cx);
  dx = int16_t(r.dx);
}

}  // namespace screenkit
