/*
 * Output goes straight to cells of the active page, with zero-based positions inside and one-based
 * rows and columns at the interface. Print colours, cursor shape and a pending wrap are kept in
 * Program(), while the cursor position stays in the video. Print loads position and pending wrap
 * once, walks the text on local copies and stores both at the end; Locate and Cls drop a pending
 * wrap.
 */
#include "runtime/screen_text.h"

#include <cctype>
#include <cstdlib>

#include "platform/machine.h"
#include "runtime/failure.h"
#include "runtime/program.h"

namespace runtime {

namespace {

platform::Video& Screen() { return platform::PC().video(); }

void Position(int& row, int& col) { Screen().CursorPosition(Screen().ActivePage(), row, col); }

void SetPosition(int row, int col) {
  Screen().SetCursorPosition(Screen().ActivePage(), row, col);
  // An explicit move cancels the owed wrap; otherwise the next Print would leave the new place
  // before writing.
  Program().pendingWrap = false;
}

uint8_t CurrentAttr() { return ColourAttr(Program().foreground, Program().background); }

void ScrollUp() {
  platform::Video& v = Screen();
  int page = v.ActivePage();
  // Going from the top down reads each row before the next step overwrites it.
  for (int r = 1; r < platform::kRows; ++r)
    for (int c = 0; c < platform::kColumns; ++c) v.SetCell(page, r - 1, c, v.Cell(page, r, c));
  uint16_t blank = uint16_t(CurrentAttr() << 8 | ' ');
  for (int c = 0; c < platform::kColumns; ++c) v.SetCell(page, platform::kRows - 1, c, blank);
}

// Moves to the start of the next row, scrolling at the bottom.
void NewLine(int& row, int& col) {
  col = 0;
  if (row + 1 >= platform::kRows) {
    ScrollUp();
    row = platform::kRows - 1;
  } else {
    ++row;
  }
}

}  // namespace

uint8_t ColourAttr(int foreground, int background) {
  return uint8_t((background & 7) * 16 + (foreground & 15) + (foreground >= 16 ? 0x80 : 0));
}

void Color(int foreground, int background) {
  // Both values are checked before either is stored, so a refused pair leaves the colours
  // unchanged.
  if (foreground < 0 || foreground > 31 || background < 0 || background > 15)
    Fail(FailureKind::IllegalFunctionCall);
  Program().foreground = foreground;
  Program().background = background;
}

void Color(int foreground) { Color(foreground, Program().background); }

void Locate(int row, int col) {
  if (row < 1 || row > platform::kRows || col < 1 || col > platform::kColumns)
    Fail(FailureKind::IllegalFunctionCall);
  SetPosition(row - 1, col - 1);
}

int CursorRow() {
  int row, col;
  Position(row, col);
  return row + 1;
}

int CursorCol() {
  int row, col;
  Position(row, col);
  return col + 1;
}

void ShowCursor(bool visible) {
  ProgramState& p = Program();
  // Start lines end at 31 (1Fh), so bit 20h is free to hide the cursor. The stored shape stays
  // without it, ready for showing again.
  uint8_t start = visible ? p.cursorStart : uint8_t(p.cursorStart | 0x20);
  Screen().SetShape({start, p.cursorEnd});
}

void CursorShape(int start, int stop) {
  if (start < 0 || start > 31 || stop < 0 || stop > 31) Fail(FailureKind::IllegalFunctionCall);
  ProgramState& p = Program();
  bool visible = Screen().Shape().visible();
  p.cursorStart = uint8_t(start);
  p.cursorEnd = uint8_t(stop);
  ShowCursor(visible);
}

void Print(std::string_view text, bool lineEnd) {
  platform::Video& v = Screen();
  int page = v.ActivePage();
  int row, col;
  Position(row, col);
  bool pending = Program().pendingWrap;
  uint8_t attr = CurrentAttr();
  for (char ch : text) {
    if (pending) {
      NewLine(row, col);
      pending = false;
    }
    // The cast to uint8_t keeps bytes from 80h up from sign-extending into the attribute.
    v.SetCell(page, row, col, uint16_t(attr << 8 | uint8_t(ch)));
    if (col + 1 < platform::kColumns) {
      ++col;
    } else if (row + 1 < platform::kRows) {
      col = 0;
      ++row;
    } else {
      pending = true;  // the last cell: the screen scrolls only if more follows
    }
  }
  // A pending wrap and the line end together make one new row. Above the last row the wrap has
  // already happened: 80 characters from (1, 1) with a line end leave the cursor on row 3.
  if (lineEnd) {
    NewLine(row, col);
    pending = false;
  }
  v.SetCursorPosition(page, row, col);
  Program().pendingWrap = pending;
}

void PrintAt(int row, int col, std::string_view text, bool lineEnd) {
  Locate(row, col);
  Print(text, lineEnd);
}

void PrintAt(int row, int col, int foreground, int background, std::string_view text,
             bool lineEnd) {
  Color(foreground, background);
  PrintAt(row, col, text, lineEnd);
}

void Cls() {
  platform::Video& v = Screen();
  int page = v.ActivePage();
  uint16_t blank = uint16_t(CurrentAttr() << 8 | ' ');
  for (int r = 0; r < platform::kRows; ++r)
    for (int c = 0; c < platform::kColumns; ++c) v.SetCell(page, r, c, blank);
  SetPosition(0, 0);
}

std::string Inkey() {
  auto key = platform::PC().ReadKeyNoWait();
  if (!key) return "";
  // The key word holds the character low and the scan code high: 4800h gives character 0 and 'H'.
  uint8_t ascii = *key & 0xFF, scan = *key >> 8;
  if (ascii != 0) return std::string(1, char(ascii));
  return std::string{'\0', char(scan)};
}

std::string CommandTail() {
  std::string tail = Program().commandTail;
  // std::toupper is undefined for negative values other than EOF, hence the unsigned char.
  for (char& c : tail) c = char(std::toupper(static_cast<unsigned char>(c)));
  return tail;
}

std::string Environ(const std::string& name) {
  const char* v = std::getenv(name.c_str());
  return v ? std::string(v) : std::string();
}

}  // namespace runtime
