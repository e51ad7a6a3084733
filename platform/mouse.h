// The mouse driver (interrupt 33h): presence, the show/hide counter, position
// in pixels, buttons and per-button press counts, limits, the software text
// pointer masks, and saving and restoring the driver state.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/regs.h"

namespace platform {

class Mouse {
 public:
  // Whether a driver is installed (the interrupt 33h vector is set).
  bool Installed() const { return installed_; }
  void Install(bool installed);

  // Driver functions by AX. Functions 22 (save state) and 23 (restore state)
  // use `buffer` in place of ES:DX; it must hold StateSize() bytes.
  void Interrupt(Regs& r, std::span<uint8_t> buffer = {});

  // What the hardware reports: pointer position in pixels and the button bits
  // (bit 0 left, bit 1 right, bit 2 middle). Presses are counted here.
  void HardwareMove(int x, int y);
  void HardwareButtons(int buttons);

  // For a backend drawing the software text pointer.
  bool PointerShown() const { return installed_ && showCounter_ == 0; }
  int X() const { return x_; }
  int Y() const { return y_; }
  int Buttons() const { return buttons_; }
  uint16_t ScreenMask() const { return screenMask_; }
  uint16_t PointerMask() const { return pointerMask_; }
  // The cell (character, attribute) as the pointer shows it over `cell`.
  uint16_t ApplyPointer(uint16_t cell) const {
    return uint16_t((cell & screenMask_) ^ pointerMask_);
  }
  int ShowCounter() const { return showCounter_; }
  // Presses and releases counted and not yet reported (functions 5 and 6).
  int Unreported() const;

  static constexpr int kButtons = 3;
  static std::size_t StateSize();

 private:
  void Reset();
  void Clamp();
  struct ButtonLog {
    uint16_t presses = 0, pressX = 0, pressY = 0;
    uint16_t releases = 0, releaseX = 0, releaseY = 0;
  };
  struct State {
    int16_t showCounter;
    int16_t x, y;
    uint16_t buttons;
    int16_t minX, maxX, minY, maxY;
    uint16_t screenMask, pointerMask;
    ButtonLog log[kButtons];
  };
  bool installed_ = false;
  int showCounter_ = -1;
  int x_ = 0, y_ = 0;
  int buttons_ = 0;
  int minX_ = 0, maxX_ = 639, minY_ = 0, maxY_ = 199;
  uint16_t screenMask_ = 0x77FF, pointerMask_ = 0x7700;
  ButtonLog log_[kButtons];
};

}  // namespace platform
