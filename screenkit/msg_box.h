// The message box: a text word-wrapped to a width and shown in a centred,
// framed and shadowed box whose top border stands on the text cursor's row,
// and the same box taken away again, the screen under it put back. Every
// write goes to the active page with the mouse pointer hidden; the text
// cursor does not move.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screenkit/screen_config.h"

namespace screenkit {

// What the box keeps from one call to the next for one run of a program.
struct MsgBoxState {
  int16_t top = 0;              // the cursor's row when the box was shown
  int16_t bandBottom = 0;       // last row of the saved band
  int16_t shown = 0;            // 1 while a box is on the screen
  std::vector<uint16_t> saved;  // full-width rows top to bandBottom
};

// The state of the run in progress (a process-wide one when no scope is open).
MsgBoxState& MsgBoxMemory();

// Gives a run of a program a fresh state for the scope's lifetime.
class MsgBoxScope {
 public:
  MsgBoxScope();
  ~MsgBoxScope();
  MsgBoxScope(const MsgBoxScope&) = delete;
  MsgBoxScope& operator=(const MsgBoxScope&) = delete;

 private:
  MsgBoxState state_;
  MsgBoxState* previous_;
};

// The lines of `text` wrapped to `width`: as many whole words as fit, blanks
// at a line's start dropped and the blank at a break dropped, so that pieces
// padded with blanks to the width stand on lines of their own; blanks after
// the last break make one more, empty, line. A word longer than the width is
// split at the width. More than 23 lines is "Subscript out of range", a
// width below 0 "Illegal function call".
std::vector<std::string> WrapMsgText(const std::string& text, int16_t width);

// A non-empty `text` shows the box (width + 4 columns wide, from column
// 40 - (width + 4) \ 2), frame and blank interior in cfg.frameAttr, the lines
// in cfg.textAttr, a shadow of 08h to the right and below. An empty `text`
// takes a shown box away; with no box shown it does nothing.
void MsgBox(std::string& text, int16_t& width, ScreenConfig& cfg);

}  // namespace screenkit
