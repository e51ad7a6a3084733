/*
 * Builds the picture the terminal should show and finds which parts of it changed. The pointer is
 * laid over a copy of the active page, so video memory stays untouched; Damage then compares that
 * copy with the frame from its previous update.
 */
#include "platform/terminal/screen_frame.h"

#include "platform/machine.h"

namespace platform::terminal {

Frame ComposeFrame(Machine& machine) {
  Frame f;
  Video& video = machine.video();
  int page = video.ActivePage();
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) f[r * kColumns + c] = video.Cell(page, r, c);
  Mouse& mouse = machine.mouse();
  if (mouse.PointerShown()) {
    int col = mouse.X() / 8, row = mouse.Y() / 8;
    if (col >= 0 && col < kColumns && row >= 0 && row < kRows) {
      uint16_t& cell = f[row * kColumns + col];
      cell = mouse.ApplyPointer(cell);
    }
  }
  return f;
}

CursorView CursorOf(const Video& video) {
  CursorView v;
  CursorShape shape = video.Shape();
  video.CursorPosition(video.ActivePage(), v.row, v.col);
  v.visible = shape.visible() && v.row >= 0 && v.row < kRows && v.col >= 0 && v.col < kColumns;
  v.block = (shape.start & 0x1F) * 3 <= (shape.end & 0x1F) * 2;
  return v;
}

std::vector<CellRun> Damage::Update(const Frame& next) {
  std::vector<CellRun> runs;
  for (int r = 0; r < kRows; ++r) {
    int c = 0;
    while (c < kColumns) {
      int i = r * kColumns + c;
      // While nothing valid is shown no cell is skipped, so each row becomes one full run.
      if (valid_ && shown_[i] == next[i]) {
        ++c;
        continue;
      }
      int start = c;
      while (c < kColumns && (!valid_ || shown_[r * kColumns + c] != next[r * kColumns + c])) ++c;
      runs.push_back({r, start, c - start});
    }
  }
  shown_ = next;
  valid_ = true;
  return runs;
}

}  // namespace platform::terminal
