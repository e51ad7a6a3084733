// The console library every program links: adapter detection, text and
// attribute writing straight into video memory, rectangles (clear, paint,
// frame, scroll, save, restore, copy from an image), the mouse driver, the
// keyboard type-ahead and Num Lock, the printer test and screen print, and a
// few small helpers.
//
// Calling convention: every argument is taken by reference and a routine may
// write results back into it; single results are returned. Rows and columns
// are 1-based. Rows, attributes, styles, pages and the row and column counts
// of a rectangle are used as 8-bit values, columns, widths and lengths as
// 16-bit values. Nothing is clipped: a text that runs off its row goes on in
// the next one (the emulated memory drops what falls outside it). Attribute
// 255 given to a routine that writes characters writes the characters only.
// Routines ending in Active work on the active page with the mouse pointer
// hidden meanwhile; those ending in OnPage take the page last (-1 = the active
// page); all others work on page 0.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/run_scope.h"

namespace screenkit {

// The console library's state for one run of a program, zero at its start.
struct ConsoleState {
  uint16_t videoSegment = 0;     // page 0 of the text buffer: 0 until detected, then B000h or B800h
  uint16_t retracePort = 0;      // 3DAh for a colour adapter that needs retrace waiting, else 0
  int16_t adapterCode = 0;       // 0 until detected, then 1 to 11
  uint8_t mousePresent = 0;      // FFh once MouseReset found a driver
  int16_t ioErrorCode = 0;       // error code of the last file routine (0 = none)
  uint8_t critErrorFlag = 0;     // set by the critical-error trap
  uint8_t dosMajor = 0;          // DOS major version, taken when the trap is installed
  uint32_t resumePoint = 0;      // where a trapped file routine continues (0 = none)
  uint32_t savedCritVector = 0;  // interrupt 24h vector found by the trap (segment:offset)
};

// The state of the run in progress (a process-wide one when no scope is open).
ConsoleState& Console();

// Gives a run of a program a fresh zeroed state for the scope's lifetime; the
// previous state comes back when it ends, so runs nest.
using ConsoleScope = runtime::RunScope<ConsoleState>;

// ---- Adapter and attributes ----

// The adapter code 1 to 11; the first call detects it and fills videoSegment,
// retracePort and adapterCode, later calls return the cached code.
int16_t DetectAdapter();
// Mode, active page, page size in bytes, text rows and columns from the BIOS.
void GetVideoState(int16_t& mode, int16_t& page, int16_t& pageSize, int16_t& rows, int16_t& cols);
// (Fg AND 15) + (Fg AND 16) x 8 + (Bg AND 7) x 16; Fg 16 to 31 blinks.
int16_t MakeAttr(int16_t& fg, int16_t& bg);
// The inverse of MakeAttr: Fg 16 to 31 when the blink bit is set.
void SplitAttr(int16_t& attr, int16_t& fg, int16_t& bg);
// Monitor type of an adapter code 1 to 12 (0 for any other code): 1 = B000h
// direct, 2 = B800h with retrace waiting, 3 = B800h direct.
uint8_t MonitorTypeTable(int adapterCode);

// ---- Texts ----

// S at the text cursor of the active page, written into page 0.
void PrintAttr(std::string& s, int16_t& attr);
// S at the text cursor of the active page, on the active page.
void PrintAttrActive(std::string& s, int16_t& attr);
// S at (Row, Col) of page 0, rows of 80 cells, in the video memory of monitor
// type `monitor` (1 to 3) or, for -k, of MonitorTypeTable(k); nothing for any
// other type.
void PrintAttrAt(std::string& s, int16_t& attr, int16_t& monitor, int16_t& row, int16_t& col);
// From the text cursor of page 0 downwards, `count` strings of `lines` from
// element `first` on, each shown from its character `fromCol` for `width`
// cells, blanks past its end. Stops at the end of `lines`.
void PrintTextBlock(std::vector<std::string>& lines, int first, int16_t& count, int16_t& fromCol,
                    int16_t& width, int16_t& attr);
// The same on `page`, from that page's cursor.
void PrintTextBlockOnPage(std::vector<std::string>& lines, int first, int16_t& count,
                          int16_t& fromCol, int16_t& width, int16_t& attr, int16_t& page);
// Overwrites S in place with LEN(S) characters of page 0 from (Row, Col) on.
void ReadScreenText(int16_t& row, int16_t& col, std::string& s);

// ---- Texts at a place (for the programs' drawing: arguments by value) ----

// Moves the text cursor of the active page to (row, col) (runtime's Locate)
// and writes `s` there as PrintAttr does; the cursor stays at (row, col).
void PutText(int row, int col, std::string_view s, int16_t attr);
// The same through PrintAttrActive.
void PutTextActive(int row, int col, std::string_view s, int16_t attr);

// ---- Rectangles (inclusive cell coordinates) ----

void ClearRect(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right, int16_t& attr);
void ClearRectOnPage(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right, int16_t& attr,
                     int16_t& page);
void PaintAttr(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right, int16_t& attr);
void PaintAttrActive(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right, int16_t& attr);
void PaintAttrOnPage(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right, int16_t& attr,
                     int16_t& page);
// Frame on the border cells in style 1 single, 2 double, 3 double horizontal
// and single vertical, 4 single horizontal and double vertical, or any other
// value as the character itself; at least 3 x 3 cells.
void DrawFrame(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right, int16_t& style,
               int16_t& attr, int16_t& page);
// Moves rows Top + Lines to Bottom up by `lines`; the freed rows get blanks
// and keep their attributes.
void ScrollRectUp(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right, int16_t& lines,
                  int16_t& page);

// Save buffers hold RectCells cells, row by row, each cell the character in
// its low byte and the attribute in its high byte. A buffer shorter than that
// takes (or gives) only the cells it holds.
void SaveRect(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right,
              std::span<uint16_t> buffer);
void RestoreRect(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right,
                 std::span<const uint16_t> buffer);
void SaveRectActive(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right,
                    std::span<uint16_t> buffer);
void RestoreRectActive(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right,
                       std::span<const uint16_t> buffer);
void SaveRectOnPage(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right,
                    std::span<uint16_t> buffer, int16_t& page);
void RestoreRectOnPage(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right,
                       std::span<const uint16_t> buffer, int16_t& page);
// Copies a rectangle out of a screen image of `imageCols` cells a row onto the
// active page; `cell` begins at the image cell that lands at (Top, Left).
// Cells beyond the end of `cell` are not copied.
void CopyImageRect(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right, int16_t& imageCols,
                   std::span<const uint16_t> cell);
// (Bottom - Top + 1) x (Right - Left + 1), both counts taken as 8-bit values.
int16_t RectCells(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right);

// ---- Cell writers and readers on video memory (segment, offset) ----
// Each access follows the retrace rule on `port` when it is not 0: wait while
// the status bit 0 reads 1, then until it reads 1, then access one cell.

// Writes character and attribute as one cell and moves `offset` to the next cell.
void SnowPutCell(uint16_t segment, uint16_t& offset, uint8_t ch, uint8_t attr,
                 uint16_t port = Console().retracePort);
// Writes the character byte only and moves `offset` to the next cell.
void SnowPutChar(uint16_t segment, uint16_t& offset, uint8_t ch,
                 uint16_t port = Console().retracePort);
// SnowPutChar when `attr` is 255, else SnowPutCell.
void FramePut(uint16_t segment, uint16_t& offset, uint8_t ch, uint8_t attr,
              uint16_t port = Console().retracePort);
// The cell at `offset`: character in the low byte, attribute in the high byte.
uint16_t SnowGetCell(uint16_t segment, uint16_t offset, uint16_t port = Console().retracePort);
uint8_t SnowGetChar(uint16_t segment, uint16_t offset, uint16_t port = Console().retracePort);
// Moves `cells` cells from offset `from` to offset `to`; the runs may overlap.
void SnowMoveCells(uint16_t segment, uint16_t from, uint16_t to, uint16_t cells,
                   uint16_t port = Console().retracePort);

// ---- Mouse (all do nothing, or give zeros, without a driver) ----

// Resets the driver when its vector is set; Present := -1 with a mouse, else 0.
void MouseReset(int16_t& present);
void MouseShow();
void MouseHide();
// Pointer position in pixels and the button bits (1 left, 2 right, 4 middle).
void MouseStatus(int16_t& x, int16_t& y, int16_t& buttons);
// For `button` 1 (left) or 2 (right): the button bits now, the presses since
// the last call and the position of the last press.
void MousePresses(int16_t& button, int16_t& status, int16_t& count, int16_t& x, int16_t& y);
// Confines the pointer to a rectangle of text cells.
void MouseLimits(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right);
// Software text pointer: Fg/Bg -1 keeps the colour, -2 inverts it, any other
// value sets it.
void MouseTextPointer(int16_t& fg, int16_t& bg);
// Any driver function: AX, BX, CX and DX in and out; `buffer` stands for the
// ES:DX buffer of the state save and restore functions 22 and 23.
void MouseCall(int16_t& ax, int16_t& bx, int16_t& cx, int16_t& dx, std::span<uint8_t> buffer = {});

// ---- Keyboard ----

// Replaces the type-ahead with the keys of `keys` (a 0 byte and the byte after
// it make one extended key); at most 15 keys are taken, a trailing lone 0 byte
// is ignored, and an empty text changes nothing.
void StuffKeys(std::string& keys);
// Empties the type-ahead, waits for a key and gives its ASCII code, or minus
// its scan code for an extended key.
int16_t FlushWaitKey();
void NumLockOn();
void NumLockOff();

// ---- Printer ----

// -1 when printer `printer` (1 = LPT1) accepts a blank and a backspace, else 0.
int16_t PrinterReady(int16_t& printer);
// Prints the characters of a text page (-1 = active page), CR LF after each
// row; `printer` becomes -1 when the printer refuses a character.
void ScreenPrint(int16_t& printer, int16_t& page);

// ---- System and helpers ----

// Major x 100 + minor of the DOS version; clears ioErrorCode.
int16_t DosVersion();
int16_t MinInt(int16_t& a, int16_t& b);
// Scanning down from the element at `index` (which stands for element N) over
// elements N to 1: the number of the last non-empty one, 0 when none is.
// Elements outside `a` count as empty.
int16_t LastNonEmpty(std::vector<std::string>& a, int index, int16_t& n);
int16_t FastLen(std::string& s);

}  // namespace screenkit
