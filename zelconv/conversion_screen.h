// One screen of the conversions program, drawn over the menu's backdrop: the
// input window, the value entry, the echoed value with the result lines, and
// the wait for a key that leads back to the menu.
#pragma once

#include "zelconv/conversion_table.h"

namespace zelconv {

// Width of the entry field.
constexpr int kFieldWidth = 10;

// Screen n, 1 to 75. Esc in the value entry ends it at once.
void ShowConversionScreen(int n);

// The screen's framed window with its shadow and title, at its own place.
void InputWindow(const ConversionScreen& s);
// Offers "1.00000000" in the field: Enter takes it, a first key of a number
// opens the field editor on a blank field and whatever ends the editing takes
// the typed text; other keys do nothing. Gives false on Esc. The value is the
// text's number as a single (no digits: 0; Overflow beyond the single range).
bool ValueEntry(const ConversionScreen& s, float& value);
// The echoed value and the result lines.
void ResultLines(const ConversionScreen& s, float value);
// The note on row 25, then any key, extended keys too; mouse buttons do nothing.
void WaitAnyKey();

}  // namespace zelconv
