// Turns the cells that changed into the bytes that show them on the terminal:
// the shortest cursor motion the terminal offers, only the attribute changes
// that the terminal's known state needs, and the text in UTF-8. The terminal
// keeps its attributes from one update to the next; the writer forgets them
// (and resets them when it writes next) where someone else may have changed
// them: at the start, after a resize, a stop or a child program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/cell_style.h"
#include "platform/terminal/screen_frame.h"

namespace platform::terminal {

// The terminal's control strings as terminfo gives them (empty: it has none).
struct TerminalControls {
  std::string cup;                 // move to row, column (required)
  std::string hpa, vpa;            // to a column, to a row
  std::string cub1, cuf1, cuu1;    // one left, right, up
  std::string cub, cuf, cuu, cud;  // n left, right, up, down
  std::string sgr0, bold, blink, smul, rev;
  std::string setaf, setab;      // foreground, background colour
  bool pcColourOrder = false;    // they number colours as the PC does (setf, setb)
  std::string smir, rmir;        // insert mode on, off
  std::string ich1, ich;         // insert one blank, n blanks
  std::string clear;             // clear the screen, cursor home
  bool autoMargins = false;      // am: writing the last column wraps
  bool eatsNewline = false;      // xenl: ... only with the next character
  bool movesInStandout = false;  // msgr: moving keeps the attributes intact
};

class ScreenWriter {
 public:
  ScreenWriter() = default;
  ScreenWriter(TerminalControls controls, ColourMode mode);

  // The terminal's size (its last cell, where writing may scroll).
  void SetSize(int rows, int cols);
  // Nothing is known of the terminal's attributes and cursor any more.
  void Forget();

  // Each call appends its bytes to `out`.
  // Clears the terminal in the plain attributes (light grey on black).
  void Clear(std::string& out);
  // The cells of `runs` as `frame` holds them.
  void Cells(const std::vector<CellRun>& runs, const Frame& frame, std::string& out);
  // ASCII `text` in the plain attributes at (row, col).
  void Text(int row, int col, std::string_view text, std::string& out);
  // The cursor to (row, col), 0-based.
  void MoveTo(int row, int col, std::string& out);

 private:
  std::string Motion(int row, int col) const;
  std::string Horizontal(int from, int to) const;
  std::string Vertical(int from, int to) const;
  void SetStyle(const CellStyle& want, std::string& out);
  // Writes one cell of `frame` at the cursor, which moves on.
  void PutCell(uint16_t cell, std::string& out);
  // Writes the cells [col, end) of `row`.
  void WriteRun(int row, int col, int end, const Frame& frame, std::string& out);
  // Writes the last cell of a terminal that wraps at once without scrolling,
  // where the terminal can insert; false where it cannot.
  bool PutLastCell(const Frame& frame, std::string& out);
  void Advance(int cells);

  TerminalControls c_;
  ColourMode mode_ = ColourMode::Monochrome;
  int rows_ = 0, cols_ = 0;
  int row_ = -1, col_ = -1;  // the cursor; -1 unknown
  bool attrsKnown_ = false, coloursKnown_ = false;
  CellStyle style_;
};

}  // namespace platform::terminal
