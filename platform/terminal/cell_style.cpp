#include "platform/terminal/cell_style.h"

namespace platform::terminal {

int TerminalColour(int pcColour) {
  static constexpr int kOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kOrder[pcColour & 7] + (pcColour & 8);
}

CellStyle StyleOf(uint8_t attribute, ColourMode mode) {
  CellStyle s;
  int fg = attribute & 0x0F, bg = (attribute >> 4) & 7;
  s.blink = (attribute & 0x80) != 0;
  switch (mode) {
    case ColourMode::Colour16:
      s.fg = TerminalColour(fg);
      s.bg = TerminalColour(bg);
      break;
    case ColourMode::Colour8:
      s.fg = TerminalColour(fg & 7);
      s.bg = TerminalColour(bg);
      s.bold = (fg & 8) != 0;
      break;
    case ColourMode::Monochrome: {
      // The monochrome adapter knows black-on-black (not shown), light on
      // black (underlined when the foreground is 1), and black on light
      // (reverse); intensity shows bold, except on the reverse cell.
      int f = fg & 7;
      if (bg == 0 && f == 0) {
        s.hidden = true;
        s.blink = false;
      } else if (bg == 7 && f == 0) {
        s.reverse = true;
      } else {
        s.underline = bg == 0 && f == 1;
        s.bold = (fg & 8) != 0;
      }
      break;
    }
  }
  return s;
}

}  // namespace platform::terminal
