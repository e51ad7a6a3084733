// Framed windows: a frame of line characters around an interior rectangle,
// a title and footer set into the frame lines, and a shadow.
#pragma once

#include <cstdint>
#include <string>

namespace screenkit {

struct WindowSpec {
  int16_t left = 0, top = 0, right = 0, bottom = 0;  // the interior, inclusive
  int16_t fg = 7, bg = 0;                            // colours of frame and interior
  int16_t style = 1;                                 // frame style 1 to 4
  int16_t shadow = 0;                                // 0: no shadow
  std::string title, footer;                         // CP437 texts; empty: none
};

// Where a window's shadow falls. A left shadow is a black run falling to the
// lower left (and clears the window's shadow flag once drawn); a block shadow is
// a run of full blocks falling to the lower right, from column left + start,
// right - left + extra cells wide.
struct ShadowForm {
  enum class Kind { None, Left, Block } kind = Kind::None;
  int start = 0;
  int extra = 0;
};

constexpr ShadowForm kLeftShadow{ShadowForm::Kind::Left};
constexpr ShadowForm BlockShadow(int start, int extra) {
  return {ShadowForm::Kind::Block, start, extra};
}

// Draws the window through the ordinary text output; `titlePos` and
// `footerPos` are the positions in the frame lines (1 = the corner) where the
// title's and the footer's left tee go.
void WindowBox(WindowSpec& w, int titlePos, int footerPos, ShadowForm shadow);

}  // namespace screenkit
