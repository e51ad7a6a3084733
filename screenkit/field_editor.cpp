/*
 * Edits a one-line text field directly in video memory, where the cells themselves are the working
 * copy. A fresh start works out the field's place and paints the text; a loop then applies keys to
 * the cells until one ends the edit. Only then are the characters copied back to the caller and
 * the field repainted in its final attribute. Geometry, modes and cursor stay in FieldEditorState,
 * so a later call can resume the field, which needs an earlier fresh start.
 */
#include "screenkit/field_editor.h"

#include <cctype>

#include "platform/machine.h"
#include "screenkit/console.h"

namespace screenkit {

namespace {

uint8_t Upper(uint8_t c, bool upcase) {
  return upcase && c >= 'a' && c <= 'z' ? uint8_t(c - 'a' + 'A') : c;
}

// This filters single characters, not the form of a number: "1-2E" passes.
bool NumericChar(uint8_t c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'E' || c == 'e';
}

void BiosCursor(const FieldEditorState& s, int col) {
  platform::Regs r;
  r.ax = 0x0200;
  r.set_bh(s.page);
  r.set_dh(s.cursorRow);
  r.set_dl(uint8_t(col));
  platform::PC().Interrupt(0x10, r);
}

void BiosShape(uint8_t start, uint8_t end) {
  platform::Regs r;
  r.ax = 0x0100;
  r.set_ch(start);
  r.set_cl(end);
  platform::PC().Interrupt(0x10, r);
}

// Insert mode shows a full block and overwrite mode the bottom two lines: 12 to 13 for adapter
// codes 1 and 2, otherwise 6 to 7.
void ModeShape(const FieldEditorState& s) {
  bool mono = Console().adapterCode == 1 || Console().adapterCode == 2;
  uint8_t end = mono ? 13 : 7;
  BiosShape(s.insert ? 0 : uint8_t(mono ? 12 : 6), end);
}

// col is a 0-based screen column, and firstOffset already includes the page start.
uint16_t OffsetOf(const FieldEditorState& s, int col) {
  return uint16_t(s.firstOffset + (col - s.firstCol) * 2);
}

// Writes `text` over the field in the edit attribute.
void WriteField(const FieldEditorState& s, const std::string& text) {
  uint16_t offset = s.firstOffset;
  for (int i = 0; i < s.width; ++i) {
    uint8_t c = i < int(text.size()) ? uint8_t(text[i]) : ' ';
    SnowPutCell(s.segment, offset, Upper(c, s.upcase), s.editAttr);
  }
}

// The column after the last non-blank cell (first column when blank).
int LastNonBlank(const FieldEditorState& s) {
  // The result is a length, not a screen column: with firstCol 9 and the last character in column
  // 10 it is 2.
  for (int c = s.lastCol; c >= s.firstCol; --c)
    if (SnowGetChar(s.segment, OffsetOf(s, c)) != ' ') return c - s.firstCol + 1;
  return 0;
}

}  // namespace

FieldEditorState& FieldEditorMemory() { return FieldEditorScope::Current(); }

void FieldEditor(std::string& text, int16_t& len, int16_t& code, int16_t& numeric, int16_t& upcase,
                 int16_t& doneAttr, int16_t& editAttr, int16_t& row, int16_t& col) {
  FieldEditorState& s = FieldEditorMemory();
  int start = code & 0xFF;
  int cursor;
  // Resuming keeps the stored geometry, insert mode, editAttr and upcase, and does not repaint.
  // Start 2 also places the cursor at col, clamped to the field.
  if (start == 1 || start == 2) {
    cursor = s.cursorCol;
    if (start == 2) cursor = std::clamp(col - 1, s.firstCol, s.lastCol);
  } else {
    if (Console().videoSegment == 0) DetectAdapter();
    int16_t mode, page, pageSize, rows, cols;
    GetVideoState(mode, page, pageSize, rows, cols);
    // Empty text returns before the stored state, code or len is changed.
    if (text.empty()) return;
    s.width = int(std::min<std::size_t>(text.size(), 0xFFFF));  // lengths are 16-bit
    s.rowBytes = uint16_t(cols * 2);
    s.page = uint8_t(page);
    s.segment = Console().videoSegment;
    s.firstCol = col - 1;
    s.lastCol = s.firstCol + s.width - 1;
    s.cursorRow = uint8_t(row - 1);
    uint16_t pageStart = uint16_t(uint16_t(page) * uint16_t(pageSize));
    // Page 1 of 4096 bytes, row 3, column 5 at 80 columns gives 4096 + (2 * 80 + 4) * 2 = 4424.
    s.firstOffset = uint16_t(pageStart + (uint8_t(row - 1) * cols + s.firstCol) * 2);
    s.lastOffset = uint16_t(s.firstOffset + (s.width - 1) * 2);
    s.insert = false;
    s.editAttr = uint8_t(editAttr);
    s.upcase = upcase == 1;
    WriteField(s, text);
    cursor = s.firstCol;
  }
  // Needed on a resume too, because the previous call ended by hiding the cursor.
  ModeShape(s);

  int16_t ending = 0;
  for (;;) {
    BiosCursor(s, cursor);
    platform::KeyWord key = platform::PC().WaitKey();
    uint8_t ascii = key & 0xFF, scan = key >> 8;
    if (ascii == 0x08) {
      if (cursor > s.firstCol) {
        --cursor;
        // With "ABCD" and the cursor on C, the cursor steps to B and two cells move left, giving
        // "ACDD"; the blank then makes it "ACD ".
        SnowMoveCells(s.segment, OffsetOf(s, cursor + 1), OffsetOf(s, cursor),
                      uint16_t(s.lastCol - cursor));
        // SnowPutChar advances the offset it is given, so a copy protects lastOffset.
        uint16_t last = s.lastOffset;
        SnowPutChar(s.segment, last, ' ');
      }
    } else if (ascii >= 0x20) {
      if (numeric == 1 && !NumericChar(ascii)) continue;
      // Inserting X at B in "ABCD" gives "AXBC": the last character drops out. In the last column
      // the key simply overwrites.
      if (s.insert && cursor < s.lastCol)
        SnowMoveCells(s.segment, OffsetOf(s, cursor), OffsetOf(s, cursor + 1),
                      uint16_t(s.lastCol - cursor));
      uint16_t at = OffsetOf(s, cursor);
      SnowPutChar(s.segment, at, Upper(ascii, s.upcase));
      if (cursor < s.lastCol) ++cursor;
    } else if (ascii != 0) {
      ending = ascii;
      break;
    } else if (scan == 0x4B) {
      if (cursor == s.firstCol) {
        // Moving past either edge ends the edit with the negated scan code, so the caller can tell
        // which side was left.
        ending = -75;
        break;
      }
      --cursor;
    } else if (scan == 0x4D) {
      if (cursor == s.lastCol) {
        ending = -77;
        break;
      }
      ++cursor;
    } else if (scan == 0x53) {
      if (cursor < s.lastCol)
        SnowMoveCells(s.segment, OffsetOf(s, cursor + 1), OffsetOf(s, cursor),
                      uint16_t(s.lastCol - cursor));
      uint16_t last = s.lastOffset;
      SnowPutChar(s.segment, last, ' ');
    } else if (scan == 0x47) {
      cursor = s.firstCol;
    } else if (scan == 0x4F) {
      // A full field would put the cursor one cell beyond its end, hence the limit to lastCol.
      cursor = std::min(s.lastCol, s.firstCol + LastNonBlank(s));
    } else if (scan == 0x2E) {
      WriteField(s, std::string());
      cursor = s.firstCol;
    } else if (scan == 0x13) {
      // text is not changed until the loop ends, so it still holds the value passed to this call
      // and undoes its edits.
      WriteField(s, text);
    } else if (scan == 0x52) {
      s.insert = !s.insert;
      ModeShape(s);
    } else {
      ending = int16_t(-scan);
      break;
    }
  }

  s.cursorCol = cursor;
  code = ending;
  len = int16_t(LastNonBlank(s));
  // A resumed call may pass a string of another length; text is never resized, and trailing blanks
  // are copied as well.
  int cells = std::min(s.width, int(text.size()));
  for (int i = 0; i < cells; ++i)
    text[i] = char(SnowGetChar(s.segment, OffsetOf(s, s.firstCol + i)));
  uint16_t offset = s.firstOffset;
  for (int i = 0; i < s.width; ++i) {
    uint16_t cell = SnowGetCell(s.segment, offset);
    // SnowPutCell has no special case for 255, so here doneAttr is always written as a real
    // attribute.
    SnowPutCell(s.segment, offset, uint8_t(cell & 0xFF), uint8_t(doneAttr));
  }
  // Bit 5 of the start line turns the BIOS cursor off.
  BiosShape(0x20, 0);
}

}  // namespace screenkit
