// The display adapter and its BIOS: text pages in video memory, the geometry in
// the BIOS data area, the cursor, the detection answers and the status ports.
#pragma once

#include <cstdint>

#include "platform/adapter.h"
#include "platform/memory.h"
#include "platform/regs.h"

namespace platform {

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr int kPages = 8;
constexpr uint16_t kPageBytes = 4096;

struct CursorShape {
  uint8_t start;  // start scan line; bit 5 set hides the cursor
  uint8_t end;    // end scan line
  bool visible() const { return (start & 0x20) == 0 && start <= end; }
};

class Video {
 public:
  Video(Memory& memory, const AdapterProfile& profile);

  const AdapterProfile& profile() const { return *profile_; }
  // Puts the adapter into 80 x 25 text mode: geometry, cursors, blank pages.
  void Reset();

  // Display BIOS (interrupt 10h).
  void Interrupt(Regs& r);
  // Status ports 3BAh and 3DAh; every other port reads FFh.
  uint8_t In(uint16_t port);
  void Out(uint16_t port, uint8_t value);

  // Geometry and cursor, as the BIOS keeps them.
  uint16_t TextSegment() const { return profile_->textSegment; }
  int ActivePage() const;
  void CursorPosition(int page, int& row, int& col) const;  // 0-based
  void SetCursorPosition(int page, int row, int col);       // 0-based
  CursorShape Shape() const;
  void SetShape(CursorShape shape);

  // The cell (character, attribute) at 0-based row and column of a page of the
  // text buffer this adapter shows.
  uint16_t Cell(int page, int row, int col) const;
  void SetCell(int page, int row, int col, uint16_t cell);
  // Writes a character as the BIOS teletype does (CR, LF, BS, BEL handled,
  // scrolling the active page when the cursor leaves the last row).
  void Teletype(uint8_t ch);

  // The last value written to the colour adapter's mode-control port 3D8h.
  uint8_t ModeControl() const { return modeControl_; }
  // How often the colour status port 3DAh has been read (tests of the retrace waits).
  uint64_t ColourStatusReads() const { return colourStatusReads_; }

 private:
  uint16_t PageOffset(int page) const;
  Memory* memory_;
  const AdapterProfile* profile_;
  bool retraceBit_ = false;
  bool herculesBit_ = false;
  uint8_t modeControl_ = 0x29;
  uint64_t colourStatusReads_ = 0;
};

}  // namespace platform
