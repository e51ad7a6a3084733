// The hub's pop-up adding machine: a framed window over the menu that takes
// one unsigned number at a time in its own entry field, applies the operators
// left to right, shows every entry and running result as a tape on the
// screen, and prints the same tape on printer 1 while printing is on (F7).
#pragma once

#include <cstdint>
#include <string>

namespace zel14 {

// Codes an entry ends with.
namespace calc_key {
constexpr int16_t kPlus = 1, kMinus = 2, kTimes = 3, kDivide = 4, kEquals = 5;
constexpr int16_t kF7 = 7, kEnter = 13, kEsc = 27;
}  // namespace calc_key

// One number entry in the 13 cells from (`row`, `col`) in `attr`: digits and
// "." typed at the cursor (overwrite or, after Ins, insert), Backspace, Del,
// Left, Right, Home, End. It ends on "+", "-", "*", "/", "=", F7, Enter or
// Esc with `code` as in calc_key and `text` holding the 13 cells; an entry
// whose value is greater than 1E10 is refused with the warning tune and goes
// on. `col` follows the cursor.
void CalcEntryField(int16_t& attr, int16_t& code, std::string& text, int16_t& row, int16_t& col);

// The calculator with its window's top left corner at (`row`, `col`) in the
// colours `fg` on `bg`, until the user quits; the screen under the window and
// the text cursor are given back. A result beyond the double range is
// "Overflow", a printer that refuses the tape "Device timeout", "Out of
// paper" or "Device I/O error"; the window is then left as it is.
void Calculator(int16_t& row, int16_t& col, int16_t& fg, int16_t& bg);

}  // namespace zel14
