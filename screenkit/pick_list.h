// The vertical pick-list menu of the menu programs: a framed, shadowed list
// box drawn at the text cursor with a highlight bar, moved by the cursor and
// page keys, Home, End, the first letter of an item and the mouse (clicks,
// double clicks, the scroll-bar arrows, track and thumb). It gives back the
// chosen item and the key that ended the choice (Enter or Esc).
//
// The box's geometry and the mouse bookkeeping stay from one call to the next,
// so that a caller may also drive the menu one poll at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/run_scope.h"
#include "screenkit/screen_config.h"

namespace screenkit {

// What the menu keeps between calls for one run of a program: the box of the
// last set-up, its saved background and the mouse bookkeeping.
struct PickListState {
  // Geometry of the last set-up.
  int16_t top = 0, left = 0;    // top border row R0, left border column C0
  int16_t first = 0, last = 0;  // first and last item rows T and B
  int16_t right = 0;            // right border column Rt
  int16_t height = 0;           // item rows V
  int16_t count = 0;            // items N
  int16_t maxLen = 0;
  bool scrolls = false;
  int16_t offset = 0;                // items scrolled off above the window
  int16_t barRow = 0, thumbRow = 0;  // where the bar and the thumb were last drawn (0 = not yet)
  int16_t scrollAttr = 0;            // the frame attribute with its colours swapped
  int16_t screenRows = 25, pixelsPerRow = 8;
  // The cells under the box and its shadow, taken before it was drawn.
  bool holdsScreen = false;
  std::vector<uint16_t> saved;

  // Mouse bookkeeping. Times are seconds of the day; a negative time means none yet.
  std::vector<uint8_t> driverState;  // the driver's state at the start of the poll
  bool upSinceRight = true;  // a poll with no button down since the last counted right press
  double rightTime = -1;     // last counted right press
  double clickTime = -1;     // last counted click, and the choice it was made on
  int16_t clickChoice = 0;
  double repeatMark = -1;  // last arrow or border step, and the extra hold before the next one
  double repeatHold = 0;
  int16_t mouseRow = 0, mouseCol = 0;  // pointer cell on the last poll
  bool inside = false;                 // the last left press was inside the box
  bool pressed = false;                // that press has not been released yet
  bool trackPress = false;             // it is on the scroll-bar track
  bool dragging = false;               // it took hold of the thumb
  bool putBack = false;                // an outside press was handed back to the driver
};

// The state of the run in progress (a process-wide one when no scope is open).
PickListState& PickListMemory();

// Gives a run of a program a fresh state for the scope's lifetime; the
// previous one comes back when it ends, so runs nest.
using PickListScope = runtime::RunScope<PickListState>;

// The menu, with the text cursor on its top-left corner. `items` is used from
// element 1; the item count is the last non-empty element. An item starting
// with "─" (C4h) is a separator. `choice` is the item to highlight (0 or past
// the end: item 1) and comes back as the item under the bar; `maxLen` + 1 is
// the width of the item field; `boxBot` is the lowest row the bottom border
// may take (0: the last row but one), clamped to the screen and written back.
// `key` comes back as the key that ended the call, or in a polling mode the
// key of the poll ("" for none). `action`:
//   0  draw, wait for Enter or Esc (keys or mouse), take the box away again;
//   1  draw and poll once; 4 the same;
//   2  redraw the item texts and the bar of the last box and poll once;
//   3  poll once;
//   5  take the box away if one is held, else as 3.
// A poll in modes 1 to 4 sets `action` to 3, or to 4 when it ended with Enter
// or Esc (the box stays). Ending with Enter or Esc leaves the cursor visible at
// the bar row and the print colours at 0 on 0. A scrolling window must have at
// least four rows (std::logic_error otherwise).
void PickList(std::vector<std::string>& items, int16_t& choice, int16_t& maxLen, int16_t& boxBot,
              std::string& key, int16_t& action, ScreenConfig& cfg);

}  // namespace screenkit
