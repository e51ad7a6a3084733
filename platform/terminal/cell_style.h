// How a cell attribute looks on the terminal: the colours of a colour
// adapter (16 foregrounds, 8 backgrounds, blink) on terminals with 16 or 8
// colours, or the monochrome adapter's rendering (underline, intensity,
// reverse, hidden).
#pragma once

#include <cstdint>

namespace platform::terminal {

enum class ColourMode {
  Colour16,    // 16 foregrounds as colours 0-15
  Colour8,     // 8 colours; bright foregrounds through bold
  Monochrome,  // the monochrome adapter's attributes, no colours
};

struct CellStyle {
  int fg = 7;  // terminal colour number (ANSI order), 0-15; 0-7 unless Colour16
  int bg = 0;  // terminal colour number, 0-7
  bool bold = false;
  bool blink = false;
  bool underline = false;
  bool reverse = false;
  bool hidden = false;  // shown as a blank
  bool operator==(const CellStyle&) const = default;
};

// The terminal's colour number (black, red, green, yellow, blue, magenta,
// cyan, white order) of a PC colour 0-15 (black, blue, green, cyan, red,
// magenta, brown, light grey, then the bright ones).
int TerminalColour(int pcColour);

CellStyle StyleOf(uint8_t attribute, ColourMode mode);

}  // namespace platform::terminal
