// Text output and keyboard input as the programs use them: printing at the
// text cursor of the active page in the current colours, colours, cursor
// position, visibility and shape, clearing, and reading one key.
#pragma once

#include <string>
#include <string_view>

namespace runtime {

// The cell attribute of a colour pair: (bg AND 7) x 16 + (fg AND 15), plus 80h
// (blinking) when fg is 16 or more.
uint8_t ColourAttr(int foreground, int background);

// Print colours: foreground 0 to 31, background 0 to 15 ("Illegal function
// call" outside).
void Color(int foreground, int background);
void Color(int foreground);
// Moves the text cursor: row 1 to 25, column 1 to 80 ("Illegal function call"
// outside).
void Locate(int row, int col);
int CursorRow();
int CursorCol();
void ShowCursor(bool visible);
// Cursor shape by scan lines (0 to 31 each); the cursor stays as visible as it was.
void CursorShape(int start, int stop);

// Writes the bytes at the cursor in the current colours (bytes 01h-1Fh print
// as their glyphs), wrapping at column 80; with a line end the cursor moves to
// column 1 of the next row, scrolling the screen up at the last row. Filling
// the last cell of the screen without a line end does not scroll.
void Print(std::string_view text, bool lineEnd = true);
// Locate(row, col), then Print(text, lineEnd): a text put at a place, with no
// line end unless asked. The second form sets the print colours first.
void PrintAt(int row, int col, std::string_view text, bool lineEnd = false);
void PrintAt(int row, int col, int foreground, int background, std::string_view text,
             bool lineEnd = false);
// The whole screen blank in the current colours, cursor at the top left.
void Cls();

// One key without waiting: "" when none, one character, or character 0 and
// the scan code for an extended key.
std::string Inkey();

// The command tail, upper-cased.
std::string CommandTail();
// An environment entry, "" when not set.
std::string Environ(const std::string& name);

}  // namespace runtime
