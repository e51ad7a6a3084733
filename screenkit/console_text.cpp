// Text writers: strings with an attribute at the cursor or at a given cell,
// blocks of text lines, and reading characters back off the screen.
#include "platform/machine.h"
#include "runtime/screen_text.h"
#include "screenkit/console.h"
#include "screenkit/console_internal.h"

namespace screenkit {

using namespace detail;

namespace {

// Bytes go straight to video memory, so control codes are stored as characters, and text past the
// last column continues in the next row.
void WriteText(const std::string& s, uint8_t attr, uint16_t segment, uint16_t offset,
               uint16_t port) {
  for (char ch : s) FramePut(segment, offset, uint8_t(ch), attr, port);
}

// `s` at the cursor of the active page, into page `page` (255 = the active page).
void PrintAtCursor(const std::string& s, int16_t attr, uint8_t page) {
  // Leaves before VideoSegment, so an empty string does not trigger the detection.
  if (s.empty()) return;
  uint16_t base = VideoSegment();
  Geometry g = ReadGeometry();
  uint16_t segment = PageSegment(base, g, page);
  // The position comes from the active page even when the text goes to another: PrintAttr writes
  // page 0 at the active page's cursor.
  uint16_t offset = CursorOffset(g.RowBytes(), g.activePage);
  WriteText(s, uint8_t(attr), segment, offset, Console().retracePort);
}

void TextBlock(std::vector<std::string>& lines, int first, int16_t count, int16_t fromCol,
               int16_t width, int16_t attr, uint8_t page) {
  uint16_t base = VideoSegment();
  Geometry g = ReadGeometry();
  // Unlike PrintAtCursor, this takes the cursor of the page being written.
  uint8_t cursorPage = page == 0xFF ? g.activePage : page;
  uint16_t segment = PageSegment(base, g, page);
  uint16_t rowStart = CursorOffset(g.RowBytes(), cursorPage);
  uint16_t port = Console().retracePort;
  uint8_t rows = uint8_t(count);
  for (int k = 0; k < rows; ++k) {
    long element = long(first) + k;
    if (element < 0 || element >= long(lines.size())) break;
    const std::string& line = lines[element];
    uint16_t offset = rowStart;
    for (int i = 0; i < width; ++i) {
      // fromCol counts from 1. For "Be" with fromCol 2 and width 4 the indexes are 1 to 4, giving
      // "e" and three blanks, so old text in the window is covered.
      long index = long(fromCol) - 1 + i;
      bool inside = index >= 0 && index < long(line.size());
      FramePut(segment, offset, inside ? uint8_t(line[index]) : ' ', uint8_t(attr), port);
    }
    // Stepped from the row's start, not from offset, so each line begins in the same column.
    rowStart = uint16_t(rowStart + g.RowBytes());
  }
}

}  // namespace

void PrintAttr(std::string& s, int16_t& attr) { PrintAtCursor(s, attr, 0); }

void PrintAttrActive(std::string& s, int16_t& attr) {
  MouseHide();
  PrintAtCursor(s, attr, 0xFF);
  MouseShow();
}

// Locate moves the active page's cursor, which PrintAttr then reads; the cursor stays at the start
// of the text.
void PutText(int row, int col, std::string_view s, int16_t attr) {
  runtime::Locate(row, col);
  std::string text(s);
  PrintAttr(text, attr);
}

void PutTextActive(int row, int col, std::string_view s, int16_t attr) {
  runtime::Locate(row, col);
  std::string text(s);
  PrintAttrActive(text, attr);
}

void PrintAttrAt(std::string& s, int16_t& attr, int16_t& monitor, int16_t& row, int16_t& col) {
  // A negative monitor is an adapter code to look up: -3 gives type 2, colour memory with the
  // retrace wait. Types other than 1 to 3 write nothing.
  int type = monitor < 0 ? MonitorTypeTable(-monitor) : monitor;
  uint16_t segment, port = 0;
  switch (type) {
    case 1: segment = platform::kMonoSegment; break;
    case 2:
      segment = platform::kColourSegment;
      port = kColourStatusPort;
      break;
    case 3: segment = platform::kColourSegment; break;
    default: return;
  }
  if (s.empty()) return;
  // Rows count as 80 cells whatever mode the BIOS reports.
  WriteText(s, uint8_t(attr), segment, CellOffset(160, row, col), port);
}

void PrintTextBlock(std::vector<std::string>& lines, int first, int16_t& count, int16_t& fromCol,
                    int16_t& width, int16_t& attr) {
  TextBlock(lines, first, count, fromCol, width, attr, 0);
}

void PrintTextBlockOnPage(std::vector<std::string>& lines, int first, int16_t& count,
                          int16_t& fromCol, int16_t& width, int16_t& attr, int16_t& page) {
  TextBlock(lines, first, count, fromCol, width, attr, uint8_t(page));
}

// The length of s on entry sets how many characters are read; they replace its contents. The cells
// come from page 0 and run on into the next row.
void ReadScreenText(int16_t& row, int16_t& col, std::string& s) {
  if (s.empty()) return;
  uint16_t segment = VideoSegment();
  Geometry g = ReadGeometry();
  uint16_t offset = CellOffset(g.RowBytes(), row, col);
  uint16_t port = Console().retracePort;
  for (char& ch : s) {
    ch = char(SnowGetChar(segment, offset, port));
    offset = uint16_t(offset + 2);
  }
}

}  // namespace screenkit
