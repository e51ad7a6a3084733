/*
 * Keeps two stretches of the 8086's 1 MiB in arrays, low memory and the video area, and routes
 * each segment:offset access to them through At, whose null result makes Read give 0 and Write do
 * nothing.
 */
#include "platform/memory.h"

namespace platform {

Memory::Memory() { Clear(); }

void Memory::Clear() {
  low_.fill(0);
  video_.fill(0);
  ++videoWrites_;
}

uint8_t* Memory::At(uint32_t linear) {
  linear &= 0xFFFFF;  // the 8086 address space wraps at 1 MiB
  if (linear < kLowSize) return &low_[linear];
  if (linear >= kVideoBase && linear < kVideoBase + kVideoSize) return &video_[linear - kVideoBase];
  return nullptr;
}

const uint8_t* Memory::At(uint32_t linear) const {
  return const_cast<Memory*>(this)->At(linear);
}

uint8_t Memory::Read(uint16_t segment, uint16_t offset) const {
  const uint8_t* p = At(uint32_t(segment) * 16 + offset);
  return p ? *p : 0;
}

void Memory::Write(uint16_t segment, uint16_t offset, uint8_t value) {
  uint32_t linear = (uint32_t(segment) * 16 + offset) & 0xFFFFF;
  if (uint8_t* p = At(linear)) {
    // Storing the value already there is not counted, so redrawing an unchanged screen leaves
    // VideoWrites as it was.
    if (linear >= kVideoBase && *p != value) ++videoWrites_;
    *p = value;
  }
}

uint16_t Memory::ReadWord(uint16_t segment, uint16_t offset) const {
  // The offset wraps inside the segment: at FFFFh the high byte comes from offset 0.
  return Read(segment, offset) | (Read(segment, uint16_t(offset + 1)) << 8);
}

void Memory::WriteWord(uint16_t segment, uint16_t offset, uint16_t value) {
  Write(segment, offset, value & 0xFF);
  Write(segment, uint16_t(offset + 1), value >> 8);
}

}  // namespace platform
