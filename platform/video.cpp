/*
 * Emulates a text-mode display adapter whose visible state lives in the emulated memory: geometry,
 * cursors and active page in the BIOS data area, characters in the text segment. The methods read
 * that memory afresh on each call, so a change made there shows at once. Interrupt selects a BIOS
 * function by AH, works through the other methods and answers in the caller's registers. Reset has
 * to run before cells are used, because it stores the page size from which their offsets are
 * computed.
 */
#include "platform/video.h"

namespace platform {

// Keeps pointers to both arguments, so they must outlive this object.
Video::Video(Memory& memory, const AdapterProfile& profile)
    : memory_(&memory), profile_(&profile) {}

void Video::Reset() {
  Memory& m = *memory_;
  m.SetBda(bda::kVideoMode, profile_->videoMode);
  m.SetBdaWord(bda::kColumns, kColumns);
  // Must be stored before the cells are blanked below: SetCell finds each page through this word.
  m.SetBdaWord(bda::kPageSize, kPageBytes);
  m.SetBdaWord(bda::kPageStart, 0);
  for (int p = 0; p < kPages; ++p) m.SetBdaWord(bda::kCursorPos + 2 * p, 0);
  bool mono = profile_->crtcLow == 0xB4;
  m.SetBda(bda::kCursorStart, mono ? 11 : 6);
  m.SetBda(bda::kCursorEnd, mono ? 12 : 7);
  m.SetBda(bda::kActivePage, 0);
  m.SetBdaWord(bda::kCrtcPort, 0x0300 | profile_->crtcLow);
  m.SetBda(bda::kRowsMinusOne, kRows - 1);
  for (int p = 0; p < kPages; ++p)
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) SetCell(p, r, c, 0x0720);
}

int Video::ActivePage() const { return memory_->Bda(bda::kActivePage) & 7; }

// The mask keeps any page number within 0 to 7; with 4096-byte pages the last one starts at 28672.
uint16_t Video::PageOffset(int page) const {
  return uint16_t((page & 7) * memory_->BdaWord(bda::kPageSize));
}

void Video::CursorPosition(int page, int& row, int& col) const {
  // One word per page, row in the high byte and column in the low: 050Ah is row 5, column 10.
  uint16_t w = memory_->BdaWord(bda::kCursorPos + 2 * (page & 7));
  col = w & 0xFF;
  row = w >> 8;
}

void Video::SetCursorPosition(int page, int row, int col) {
  memory_->SetBdaWord(bda::kCursorPos + 2 * (page & 7), uint16_t((row & 0xFF) << 8 | (col & 0xFF)));
}

CursorShape Video::Shape() const {
  return {memory_->Bda(bda::kCursorStart), memory_->Bda(bda::kCursorEnd)};
}

void Video::SetShape(CursorShape shape) {
  memory_->SetBda(bda::kCursorStart, shape.start);
  memory_->SetBda(bda::kCursorEnd, shape.end);
}

uint16_t Video::Cell(int page, int row, int col) const {
  // Two bytes per cell: page 1, row 2, column 3 lies at 4096 + (2 * 80 + 3) * 2 = 4422.
  uint16_t off = uint16_t(PageOffset(page) + (row * kColumns + col) * 2);
  return memory_->ReadWord(TextSegment(), off);
}

void Video::SetCell(int page, int row, int col, uint16_t cell) {
  uint16_t off = uint16_t(PageOffset(page) + (row * kColumns + col) * 2);
  memory_->WriteWord(TextSegment(), off, cell);
}

void Video::Teletype(uint8_t ch) {
  int page = ActivePage();
  int row, col;
  CursorPosition(page, row, col);
  switch (ch) {
    case 0x07: return;
    // Backspace moves the cursor without erasing, and stops at the left edge.
    case 0x08:
      if (col > 0) --col;
      break;
    case 0x0D: col = 0; break;
    case 0x0A: ++row; break;
    default: {
      // The attribute already in the cell is kept; just the character byte changes.
      uint16_t cell = Cell(page, row, col);
      SetCell(page, row, col, uint16_t((cell & 0xFF00) | ch));
      // The wrap happens at once, so a character written in the last column of the last row
      // scrolls the page.
      if (++col >= kColumns) {
        col = 0;
        ++row;
      }
    }
  }
  if (row >= kRows) {
    // Copied from the top down, so each row is read before it is overwritten.
    for (int r = 1; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) SetCell(page, r - 1, c, Cell(page, r, c));
    for (int c = 0; c < kColumns; ++c) SetCell(page, kRows - 1, c, 0x0720);
    row = kRows - 1;
  }
  SetCursorPosition(page, row, col);
}

void Video::Interrupt(Regs& r) {
  switch (r.ah()) {
    case 0x00:  // set mode: any text mode gives this adapter's 80 x 25
      Reset();
      break;
    case 0x01:
      SetShape({r.ch(), r.cl()});
      break;
    case 0x02:
      SetCursorPosition(r.bh(), r.dh(), r.dl());
      break;
    case 0x03: {
      int row, col;
      CursorPosition(r.bh(), row, col);
      r.set_dh(uint8_t(row));
      r.set_dl(uint8_t(col));
      CursorShape s = Shape();
      r.set_ch(s.start);
      r.set_cl(s.end);
      break;
    }
    case 0x05:
      memory_->SetBda(bda::kActivePage, r.al() & 7);
      memory_->SetBdaWord(bda::kPageStart, PageOffset(r.al() & 7));
      break;
    case 0x0E:
      Teletype(r.al());
      break;
    case 0x0F:
      r.set_al(memory_->Bda(bda::kVideoMode));
      r.set_ah(uint8_t(memory_->BdaWord(bda::kColumns)));
      r.set_bh(uint8_t(ActivePage()));
      break;
    case 0x12:
      // An adapter without this answer leaves the registers as they were, which is how a caller
      // can tell it is absent.
      if (r.bl() == 0x10 && profile_->answersEgaInfo) {
        r.set_bh(profile_->egaBh);
        r.set_bl(3);  // 256 KiB of display memory
        r.set_ch(0);
        r.set_cl(profile_->egaCl);
      }
      break;
    case 0x1A:
      if (r.al() == 0x00 && profile_->answersDcc) {
        r.set_al(0x1A);
        r.set_bl(profile_->dccActive);
        r.set_bh(0);
      }
      break;
    default:
      break;  // functions no program calls: no answer
  }
}

uint8_t Video::In(uint16_t port) {
  if (port == 0x3DA) {
    ++colourStatusReads_;
    // Display enable / retrace toggles on every read, so that a wait for either ends.
    retraceBit_ = !retraceBit_;
    // Sets or clears bits 0 and 3 together, so loops waiting for either state end by the second
    // read.
    return retraceBit_ ? 0x09 : 0x00;
  }
  if (port == 0x3BA) {
    // Without the toggle, bit 7 stays 0 on every read.
    if (profile_->herculesToggle) herculesBit_ = !herculesBit_;
    return herculesBit_ ? 0x80 : 0x00;
  }
  return 0xFF;
}

void Video::Out(uint16_t port, uint8_t value) {
  if (port == 0x3D8) modeControl_ = value;
}

}  // namespace platform
