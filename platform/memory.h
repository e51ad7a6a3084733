// The parts of the PC's address space that the programs touch: the interrupt
// vectors and BIOS data area (0000:0000 to 0050:0000) and the two text-buffer
// areas at B000h and B800h (32 KiB each). Every access is bounds-checked: a
// read outside them gives 0, a write outside them is dropped.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

// Offsets in the BIOS data area (segment 0040h).
namespace bda {
constexpr uint16_t kShiftFlags = 0x17;    // bit 5: Num Lock
constexpr uint16_t kKbdHead = 0x1A;       // word: offset of the next key to read
constexpr uint16_t kKbdTail = 0x1C;       // word: offset where the next key goes
constexpr uint16_t kKbdBufferStart = 0x1E;
constexpr uint16_t kKbdBufferEnd = 0x3E;  // one past the last key word (16 words)
constexpr uint16_t kVideoMode = 0x49;
constexpr uint16_t kColumns = 0x4A;       // word
constexpr uint16_t kPageSize = 0x4C;      // word: bytes per page
constexpr uint16_t kPageStart = 0x4E;     // word: offset of the active page
constexpr uint16_t kCursorPos = 0x50;     // 8 words (column, row), 0-based
constexpr uint16_t kCursorEnd = 0x60;     // cursor shape: end line
constexpr uint16_t kCursorStart = 0x61;   // cursor shape: start line (bit 5 hides)
constexpr uint16_t kActivePage = 0x62;
constexpr uint16_t kCrtcPort = 0x63;      // word: 3B4h (monochrome) or 3D4h
constexpr uint16_t kRowsMinusOne = 0x84;
}  // namespace bda

constexpr uint16_t kBdaSegment = 0x0040;
constexpr uint16_t kMonoSegment = 0xB000;
constexpr uint16_t kColourSegment = 0xB800;

class Memory {
 public:
  Memory();
  uint8_t Read(uint16_t segment, uint16_t offset) const;
  void Write(uint16_t segment, uint16_t offset, uint8_t value);
  uint16_t ReadWord(uint16_t segment, uint16_t offset) const;
  void WriteWord(uint16_t segment, uint16_t offset, uint16_t value);

  uint8_t Bda(uint16_t offset) const { return Read(kBdaSegment, offset); }
  uint16_t BdaWord(uint16_t offset) const { return ReadWord(kBdaSegment, offset); }
  void SetBda(uint16_t offset, uint8_t v) { Write(kBdaSegment, offset, v); }
  void SetBdaWord(uint16_t offset, uint16_t v) { WriteWord(kBdaSegment, offset, v); }

  void Clear();
  // Counts the writes into the text buffers, so a backend knows when to look again.
  uint64_t VideoWrites() const { return videoWrites_; }

 private:
  static constexpr uint32_t kLowSize = 0x500;
  static constexpr uint32_t kVideoBase = 0xB0000;
  static constexpr uint32_t kVideoSize = 0x10000;
  uint8_t* At(uint32_t linear);
  const uint8_t* At(uint32_t linear) const;
  std::array<uint8_t, kLowSize> low_{};
  std::array<uint8_t, kVideoSize> video_{};
  uint64_t videoWrites_ = 0;
};

}  // namespace platform
