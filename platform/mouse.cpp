#include "platform/mouse.h"

#include <algorithm>
#include <cstring>

namespace platform {

std::size_t Mouse::StateSize() { return sizeof(State); }

void Mouse::Install(bool installed) {
  installed_ = installed;
  Reset();
}

void Mouse::Reset() {
  showCounter_ = -1;
  minX_ = 0;
  maxX_ = 639;
  minY_ = 0;
  maxY_ = 199;
  x_ = 320;
  y_ = 96;
  screenMask_ = 0x77FF;
  pointerMask_ = 0x7700;
  for (auto& b : log_) b = ButtonLog{};
}

int Mouse::Unreported() const {
  int n = 0;
  for (const ButtonLog& b : log_) n += b.presses + b.releases;
  return n;
}

void Mouse::Clamp() {
  x_ = std::clamp(x_, minX_, std::max(minX_, maxX_));
  y_ = std::clamp(y_, minY_, std::max(minY_, maxY_));
}

void Mouse::HardwareMove(int x, int y) {
  x_ = x;
  y_ = y;
  Clamp();
}

void Mouse::HardwareButtons(int buttons) {
  buttons &= 7;
  for (int b = 0; b < kButtons; ++b) {
    bool was = buttons_ & (1 << b), now = buttons & (1 << b);
    if (now && !was) {
      ++log_[b].presses;
      log_[b].pressX = uint16_t(x_);
      log_[b].pressY = uint16_t(y_);
    } else if (was && !now) {
      ++log_[b].releases;
      log_[b].releaseX = uint16_t(x_);
      log_[b].releaseY = uint16_t(y_);
    }
  }
  buttons_ = buttons;
}

void Mouse::Interrupt(Regs& r, std::span<uint8_t> buffer) {
  if (!installed_) return;
  switch (r.ax) {
    case 0:  // reset: driver present, two buttons, pointer hidden
      Reset();
      r.ax = 0xFFFF;
      r.bx = 2;
      break;
    case 1:  // show: the counter counts up to 0 at most; the pointer shows at 0
      if (showCounter_ < 0) ++showCounter_;
      break;
    case 2:  // hide
      --showCounter_;
      break;
    case 3:  // position and buttons
      r.bx = uint16_t(buttons_);
      r.cx = uint16_t(x_);
      r.dx = uint16_t(y_);
      break;
    case 4:  // set position
      x_ = int16_t(r.cx);
      y_ = int16_t(r.dx);
      Clamp();
      break;
    case 5:    // press information of button BX, cleared when read
    case 6: {  // release information
      uint16_t button = r.bx;
      bool press = r.ax == 5;
      r.ax = uint16_t(buttons_);
      if (button >= kButtons) {
        r.bx = r.cx = r.dx = 0;
        break;
      }
      ButtonLog& log = log_[button];
      if (press) {
        r.bx = log.presses;
        r.cx = log.pressX;
        r.dx = log.pressY;
        log.presses = 0;
      } else {
        r.bx = log.releases;
        r.cx = log.releaseX;
        r.dx = log.releaseY;
        log.releases = 0;
      }
      break;
    }
    case 7:  // horizontal limits
      minX_ = std::min<int16_t>(int16_t(r.cx), int16_t(r.dx));
      maxX_ = std::max<int16_t>(int16_t(r.cx), int16_t(r.dx));
      Clamp();
      break;
    case 8:  // vertical limits
      minY_ = std::min<int16_t>(int16_t(r.cx), int16_t(r.dx));
      maxY_ = std::max<int16_t>(int16_t(r.cx), int16_t(r.dx));
      Clamp();
      break;
    case 10:  // text pointer: BX 0 software pointer with CX screen mask, DX pointer mask
      if (r.bx == 0) {
        screenMask_ = r.cx;
        pointerMask_ = r.dx;
      }
      break;
    case 21:  // size of the state buffer
      r.bx = uint16_t(StateSize());
      break;
    case 22:  // save the state (press counts included) into the buffer
      if (buffer.size() >= StateSize()) {
        State s{int16_t(showCounter_),
                int16_t(x_),
                int16_t(y_),
                uint16_t(buttons_),
                int16_t(minX_),
                int16_t(maxX_),
                int16_t(minY_),
                int16_t(maxY_),
                screenMask_,
                pointerMask_,
                {log_[0], log_[1], log_[2]}};
        std::memcpy(buffer.data(), &s, sizeof s);
      }
      break;
    case 23:  // restore a saved state
      if (buffer.size() >= StateSize()) {
        State s;
        std::memcpy(&s, buffer.data(), sizeof s);
        showCounter_ = std::min<int>(s.showCounter, 0);
        minX_ = s.minX;
        maxX_ = s.maxX;
        minY_ = s.minY;
        maxY_ = s.maxY;
        x_ = s.x;
        y_ = s.y;
        Clamp();
        // The buttons stay as the hardware has them now: a released button must
        // not come back pressed.
        screenMask_ = s.screenMask;
        pointerMask_ = s.pointerMask;
        for (int b = 0; b < kButtons; ++b) log_[b] = s.log[b];
      }
      break;
    default: break;
  }
}

}  // namespace platform
