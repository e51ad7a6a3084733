// What the terminal should show: the 80 x 25 cells of the active page with the
// mouse's text pointer applied, the hardware cursor, and the runs of cells that
// changed since the last presentation.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/video.h"

namespace platform {
class Machine;
}

namespace platform::terminal {

using Frame = std::array<uint16_t, kRows * kColumns>;  // (attribute << 8) | character

Frame ComposeFrame(Machine& machine);

struct CursorView {
  bool visible = false;
  int row = 0, col = 0;  // 0-based
  bool block = false;    // else an underline
  bool operator==(const CursorView&) const = default;
};

// The active page's cursor: hidden by its shape or off the screen; a block
// when the start line lies in the upper two thirds of the cell.
CursorView CursorOf(const Video& video);

// A run of changed cells on one row.
struct CellRun {
  int row = 0, col = 0, length = 0;
  bool operator==(const CellRun&) const = default;
};

class Damage {
 public:
  // The next update reports every cell.
  void Invalidate() { valid_ = false; }
  // The runs where `next` differs from what was shown; `next` is shown afterwards.
  std::vector<CellRun> Update(const Frame& next);
  const Frame& Shown() const { return shown_; }

 private:
  Frame shown_{};
  bool valid_ = false;
};

}  // namespace platform::terminal
