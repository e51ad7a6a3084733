/*
 * Builds the lines of a window as strings, sets the title and footer into the top and bottom ones,
 * then prints the shadow and last the box. The frame lies one cell outside the interior on each
 * side, so interior rows 5 to 6 take up rows 4 to 7.
 */
#include "screenkit/window_box.h"

#include "platform/codepage437.h"
#include "runtime/screen_text.h"

namespace screenkit {

namespace {

using platform::Cp437;
using platform::Cp437Char;

struct FrameChars {
  char topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight, leftTee, rightTee;
};

// The eight glyphs in the order of FrameChars.
constexpr FrameChars Frame(std::string_view g) {
  return {g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7]};
}

// Styles 1 to 4: single; double; double vertical with single horizontal;
// single vertical with double horizontal.
constexpr FrameChars kStyles[4] = {
    Frame(Cp437("┌─┐│└┘┤├")),
    Frame(Cp437("╔═╗║╚╝╡╞")),
    Frame(Cp437("╓─╖║╙╜┤├")),
    Frame(Cp437("╒═╕│╘╛╡╞")),
};

// Sets tee + text + tee into `line` from 1-based position `pos`, cut at its end.
void SetInto(std::string& line, int pos, const std::string& text, const FrameChars& f) {
  std::string piece = f.leftTee + text + f.rightTee;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    std::size_t at = std::size_t(pos - 1) + i;
    if (at < line.size()) line[at] = piece[i];
  }
}

}  // namespace

void WindowBox(WindowSpec& w, int titlePos, int footerPos, ShadowForm shadow) {
  // A style outside 1 to 4 is drawn as style 1.
  const FrameChars& f = kStyles[(w.style >= 1 && w.style <= 4) ? w.style - 1 : 0];
  int width = w.right - w.left + 1;
  std::string top = f.topLeft + std::string(width, f.horizontal) + f.topRight;
  std::string middle = f.vertical + std::string(width, ' ') + f.vertical;
  std::string bottom = f.bottomLeft + std::string(width, f.horizontal) + f.bottomRight;

  // With an interior 40 wide the limit is 37 characters; a longer title is left out whole, and the
  // footer goes with it.
  bool titled = !w.title.empty() && int(w.title.size()) <= (width + 2) - 5;
  if (titled) {
    SetInto(top, titlePos, w.title, f);
    if (!w.footer.empty()) SetInto(bottom, footerPos, w.footer, f);
  }

  if (w.shadow != 0) {
    if (shadow.kind == ShadowForm::Kind::Left) {
      runtime::Color(0, 0);
      std::string run(w.right - w.left + 3, ' ');
      for (int row = w.top; row <= w.bottom + 2; ++row) runtime::PrintAt(row, w.left - 3, run);
      // This changes the caller's record: drawing the same WindowSpec again gives no shadow unless
      // the flag is set anew.
      w.shadow = 0;
    } else if (shadow.kind == ShadowForm::Kind::Block) {
      runtime::Color(0, 15);
      std::string run(w.right - w.left + shadow.extra, Cp437Char("█"));
      for (int row = w.top; row <= w.bottom + 2; ++row)
        runtime::PrintAt(row, w.left + shadow.start, run);
    }
  }

  // The box is printed over the shadow, so only the part of the shadow that sticks out remains
  // visible.
  runtime::Color(w.fg, w.bg);
  runtime::PrintAt(w.top - 1, w.left - 1, top);
  for (int row = w.top; row <= w.bottom; ++row) runtime::PrintAt(row, w.left - 1, middle);
  runtime::PrintAt(w.bottom + 1, w.left - 1, bottom);
}

}  // namespace screenkit
