// Rectangles of cells: clearing, painting, frames, scrolling, saving and
// restoring, and copying out of a screen image.
#include <array>

#include "platform/codepage437.h"
#include "platform/machine.h"
#include "screenkit/console.h"
#include "screenkit/console_internal.h"

namespace screenkit {

using namespace detail;

namespace {

// PageSegment replaces this value with the page the BIOS reports as active. The OnPage routines
// cast their page to a byte, so -1 or 255 from a caller selects the active page too.
constexpr uint8_t kActivePage = 0xFF;

// Where a rectangle lies: its page's segment, the offset of its top-left
// cell, the row length in bytes and its size in cells.
struct Rect {
  uint16_t segment;
  uint16_t start;
  uint8_t rowBytes;
  uint8_t rows;
  uint8_t cols;
  uint16_t port;
  // Counts from start each time, so a writer that advances its own offset along one row cannot
  // shift the next. With start 328 and rowBytes 160, row 2 begins at 648.
  uint16_t RowOffset(int k) const { return uint16_t(start + k * rowBytes); }
};

// Takes base and port from the caller, which lets DrawFrame bypass the detection. The geometry is
// read on each call, so a changed mode or active page takes effect.
Rect RectInMemory(uint16_t base, int16_t top, int16_t left, int16_t bottom, int16_t right,
                  uint8_t page, uint16_t port) {
  Geometry g = ReadGeometry();
  // Both edges belong to the rectangle: rows 2 to 4 make 3, columns 5 to 10 make 6.
  return {PageSegment(base, g, page), CellOffset(g.RowBytes(), top, left), g.RowBytes(),
          uint8_t(bottom - top + 1),  uint8_t(right - left + 1),           port};
}

Rect RectInMemory(int16_t top, int16_t left, int16_t bottom, int16_t right, uint8_t page) {
  // Must come before retracePort is read: on first use VideoSegment runs the detection, which sets
  // that port.
  uint16_t base = VideoSegment();
  return RectInMemory(base, top, left, bottom, right, page, Console().retracePort);
}

void Clear(const Rect& r, uint8_t attr) {
  for (int k = 0; k < r.rows; ++k) {
    uint16_t offset = r.RowOffset(k);
    for (int c = 0; c < r.cols; ++c) FramePut(r.segment, offset, ' ', attr, r.port);
  }
}

// Writes only the attribute byte, so the text stays. Unlike in Clear, 255 does not mean
// "characters only" here but is stored as the attribute.
void Paint(const Rect& r, uint8_t attr) {
  for (int k = 0; k < r.rows; ++k) {
    uint16_t offset = r.RowOffset(k);
    for (int c = 0; c < r.cols; ++c) PutAttr(r.segment, offset, attr, r.port);
  }
}

// Packs the cells row after row without gaps, character in the low byte, attribute in the high
// byte. SnowGetCell does not advance the offset, so the loop does.
void Save(const Rect& r, std::span<uint16_t> buffer) {
  std::size_t i = 0;
  for (int k = 0; k < r.rows; ++k) {
    uint16_t offset = r.RowOffset(k);
    for (int c = 0; c < r.cols; ++c, ++i, offset = uint16_t(offset + 2)) {
      // A short buffer ends the copy: 10 entries for 3 rows of 4 hold two full rows and two cells
      // of the third.
      if (i >= buffer.size()) return;
      buffer[i] = SnowGetCell(r.segment, offset, r.port);
    }
  }
}

// The buffer carries no dimensions, so the rectangle must be as wide as the saved one or the rows
// come out shifted.
void Restore(const Rect& r, std::span<const uint16_t> buffer) {
  std::size_t i = 0;
  for (int k = 0; k < r.rows; ++k) {
    uint16_t offset = r.RowOffset(k);
    for (int c = 0; c < r.cols; ++c, ++i) {
      if (i >= buffer.size()) return;
      SnowPutCell(r.segment, offset, uint8_t(buffer[i]), uint8_t(buffer[i] >> 8), r.port);
    }
  }
}

}  // namespace

void ClearRect(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right, int16_t& attr) {
  Clear(RectInMemory(top, left, bottom, right, 0), uint8_t(attr));
}

void ClearRectOnPage(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right, int16_t& attr,
                     int16_t& page) {
  Clear(RectInMemory(top, left, bottom, right, uint8_t(page)), uint8_t(attr));
}

void PaintAttr(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right, int16_t& attr) {
  Paint(RectInMemory(top, left, bottom, right, 0), uint8_t(attr));
}

void PaintAttrActive(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right, int16_t& attr) {
  // Keeps the pointer off the cells while they change. Each hide needs its matching show, or the
  // pointer's show counter drifts.
  MouseHide();
  Paint(RectInMemory(top, left, bottom, right, kActivePage), uint8_t(attr));
  MouseShow();
}

void PaintAttrOnPage(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right, int16_t& attr,
                     int16_t& page) {
  Paint(RectInMemory(top, left, bottom, right, uint8_t(page)), uint8_t(attr));
}

void DrawFrame(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right, int16_t& style,
               int16_t& attr, int16_t& page) {
  // horizontal, vertical, top left, top right, bottom left, bottom right
  static constexpr auto kStyles = std::array{platform::Cp437("─│┌┐└┘"), platform::Cp437("═║╔╗╚╝"),
                                             platform::Cp437("═│╒╕╘╛"), platform::Cp437("─║╓╖╙╜")};
  // A style outside 1 to 4 is itself the character for all six parts: 42 draws the frame in
  // asterisks.
  uint8_t s = uint8_t(style);
  uint8_t ch[6] = {s, s, s, s, s, s};
  if (s >= 1 && s <= 4)
    for (int i = 0; i < 6; ++i) ch[i] = uint8_t(kStyles[s - 1].bytes[i]);

  // The frame finds its video memory by itself, without the detection.
  uint16_t base = platform::kColourSegment, port = 0;
  // A monochrome controller or an adapter that answers the EGA call needs no retrace wait; a
  // colour adapter that does not answer gets the status port.
  if (CrtcByte() == kMonoCrtc)
    base = platform::kMonoSegment;
  else if (!EgaInfoAnswered())
    port = kColourStatusPort;
  Rect r = RectInMemory(base, top, left, bottom, right, uint8_t(page), port);
  uint8_t a = uint8_t(attr);
  int inner = right - left - 1;

  // The offset is passed by value, so the advance made by FramePut stays inside the edge.
  auto edge = [&](uint16_t offset, uint8_t first, uint8_t last) {
    FramePut(r.segment, offset, first, a, port);
    for (int i = 0; i < inner; ++i) FramePut(r.segment, offset, ch[0], a, port);
    FramePut(r.segment, offset, last, a, port);
  };
  edge(r.RowOffset(0), ch[2], ch[3]);
  uint16_t rightEdge = uint16_t((right - left) * 2);
  for (int k = 1; k + 1 < r.rows; ++k) {
    uint16_t offset = r.RowOffset(k);
    FramePut(r.segment, offset, ch[1], a, port);
    offset = uint16_t(r.RowOffset(k) + rightEdge);
    FramePut(r.segment, offset, ch[1], a, port);
  }
  edge(r.RowOffset(uint8_t(bottom - top)), ch[4], ch[5]);
}

void ScrollRectUp(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right, int16_t& lines,
                  int16_t& page) {
  Rect r = RectInMemory(top, left, bottom, right, uint8_t(page));
  uint8_t n = uint8_t(lines);
  // Scrolling by the full height or more moves nothing and blanks the whole rectangle. With 5 rows
  // and n = 2, rows 2 to 4 go to 0 to 2, and rows 3 and 4 are blanked.
  int moved = r.rows > n ? r.rows - n : 0;
  // Runs downwards so that each source row is read before a later move overwrites it.
  for (int k = 0; k < moved; ++k)
    SnowMoveCells(r.segment, r.RowOffset(k + n), r.RowOffset(k), r.cols, r.port);
  for (int k = moved; k < r.rows; ++k) {
    uint16_t offset = r.RowOffset(k);
    // Only characters are written; the vacated rows keep the attributes they had.
    for (int c = 0; c < r.cols; ++c) SnowPutChar(r.segment, offset, ' ', r.port);
  }
}

void SaveRect(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right,
              std::span<uint16_t> buffer) {
  Save(RectInMemory(top, left, bottom, right, 0), buffer);
}

void RestoreRect(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right,
                 std::span<const uint16_t> buffer) {
  Restore(RectInMemory(top, left, bottom, right, 0), buffer);
}

void SaveRectActive(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right,
                    std::span<uint16_t> buffer) {
  MouseHide();
  Save(RectInMemory(top, left, bottom, right, kActivePage), buffer);
  MouseShow();
}

void RestoreRectActive(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right,
                       std::span<const uint16_t> buffer) {
  MouseHide();
  Restore(RectInMemory(top, left, bottom, right, kActivePage), buffer);
  MouseShow();
}

void SaveRectOnPage(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right,
                    std::span<uint16_t> buffer, int16_t& page) {
  Save(RectInMemory(top, left, bottom, right, uint8_t(page)), buffer);
}

void RestoreRectOnPage(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right,
                       std::span<const uint16_t> buffer, int16_t& page) {
  Restore(RectInMemory(top, left, bottom, right, uint8_t(page)), buffer);
}

// The image is stored by rows of imageCols cells, and the rectangle shows its top-left part: with
// imageCols 80, row 2, column 3 comes from cell 163.
void CopyImageRect(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right, int16_t& imageCols,
                   std::span<const uint16_t> cell) {
  MouseHide();
  Rect r = RectInMemory(top, left, bottom, right, kActivePage);
  for (int k = 0; k < r.rows; ++k) {
    uint16_t offset = r.RowOffset(k);
    long rowStart = long(k) * imageCols;
    for (int c = 0; c < r.cols; ++c) {
      long i = rowStart + c;
      if (i < 0 || i >= long(cell.size())) {
        // A cell outside the image leaves the screen as it was, but its place must still be
        // stepped over, since SnowPutCell is not called.
        offset = uint16_t(offset + 2);
        continue;
      }
      SnowPutCell(r.segment, offset, uint8_t(cell[i]), uint8_t(cell[i] >> 8), r.port);
    }
  }
  MouseShow();
}

// Reduces both sides to a byte as RectInMemory does, so the result matches the cells Save visits:
// 3 rows of 6 give 18.
int16_t RectCells(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right) {
  return int16_t(uint8_t(bottom - top + 1) * uint8_t(right - left + 1));
}

}  // namespace screenkit
