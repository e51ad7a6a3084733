// The document viewer's window: a plain-text file shown in a frame with both
// scroll bars, paged with the cursor keys and printed with F2. Only the lines
// of the window are held; lines are read again from the file as the user
// moves, found through an index of where each line starts, which grows as
// lines are read for the first time (16384 entries: later lines are never
// reached). A row keeps at most 32767 characters of its line; the rest is
// read past. Arguments are taken by reference, as in the console library.
#pragma once

#include <cstdint>
#include <string>

namespace zelview {

// `line` with every tab replaced by blanks up to the next stop; the stops
// stand at every multiple of `tabWidth` columns of the expanded line
// (0-based). A line without tabs comes back unchanged.
std::string ExpandTabs(std::string& line, int16_t& tabWidth);

// Prepares a line for display in place: tabs expanded (stops every 8); with
// `filter` not 0 also every character AND 127 and control characters made
// blanks. With `filter` 0 bytes 80h to FFh and control characters show as
// their glyphs.
void PrepareLine(std::string& line, int16_t& filter);

// Shows the file `path` with the frame's top left corner at the text cursor:
// `rows` text rows of `width` columns (at least 3) inside it, frame and text
// in `attr`. Keys: Up, Down, PgUp, PgDn, Home, Left, Right, Ctrl-Left (back to
// column 1), F2 (the whole file to the printer, byte for byte; the outcome is
// not shown), Esc (leave); every other key is dropped. When the file cannot
// be opened it returns at once, the frame left on the screen, with the error
// code of the open. `state`:
//   0  set up, draw, load, view; at Esc the screen under the frame comes back,
//      the file is closed and everything freed (stays 0);
//   1  as 0, but at Esc nothing is restored or freed (becomes 3);
//   2  draw the frame of the last set-up again and view (becomes 3);
//   3, 4  view again with nothing drawn (becomes 3);
//   5  restore the screen, free and close at once, without viewing.
// Calls with 2 to 5 use the geometry and colours of the last set-up and do
// nothing when none is held.
void ViewFile(std::string& path, int16_t& width, int16_t& rows, int16_t& attr, int16_t& filter,
              int16_t& state);

}  // namespace zelview
