// What the console library's units share: the text geometry as the
// display BIOS reports it, where a page and a cell lie in video memory, and
// the retrace wait.
#pragma once

#include <cstdint>

namespace screenkit::detail {

constexpr uint16_t kColourStatusPort = 0x3DA;
constexpr uint16_t kMonoStatusPort = 0x3BA;
constexpr uint8_t kMonoCrtc = 0xB4;  // low byte of the CRT controller port 3B4h
constexpr uint8_t kCharsOnly = 255;

// Read afresh on every call: nothing of it is cached.
struct Geometry {
  uint8_t mode;
  uint8_t columns;
  uint8_t activePage;
  uint16_t pageSize;  // bytes
  uint8_t RowBytes() const { return uint8_t(columns * 2); }
};
Geometry ReadGeometry();

// The low byte of the CRT controller port in the BIOS data area.
uint8_t CrtcByte();
// Whether the display BIOS answers the EGA information call (12h, BL = 10h).
bool EgaInfoAnswered();

// The video segment of page 0, detecting the adapter first when it is unknown.
uint16_t VideoSegment();
// The segment of `page` (255, that is -1 as a byte, = the active page) above `base`.
uint16_t PageSegment(uint16_t base, const Geometry& g, uint8_t page);
// Offset of 1-based (row, col) in a page whose rows are `rowBytes` long; the
// row part is formed from 8-bit factors.
uint16_t CellOffset(uint8_t rowBytes, int16_t row, int16_t col);
// Offset of the text cursor of `page` (0-based BIOS position).
uint16_t CursorOffset(uint8_t rowBytes, uint8_t page);

// Waits for the retrace on `port` as the retrace rule says; the waits are
// bounded so that a port that never changes cannot hang the program.
void WaitRetrace(uint16_t port);
// Writes the attribute byte of the cell at `offset` and moves to the next cell.
void PutAttr(uint16_t segment, uint16_t& offset, uint8_t attr, uint16_t port);

}  // namespace screenkit::detail
