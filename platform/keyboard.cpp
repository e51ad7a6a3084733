/*
 * Keeps the type-ahead as a ring of words inside the emulated BIOS data area, so a program that
 * changes the head or tail there changes what these methods see. Offsets read from memory pass
 * through Sane before use. Put advances the tail, Take advances the head, and equal offsets mean
 * empty.
 */
#include "platform/keyboard.h"

namespace platform {

void Keyboard::Reset() {
  memory_->SetBdaWord(bda::kKbdHead, bda::kKbdBufferStart);
  memory_->SetBdaWord(bda::kKbdTail, bda::kKbdBufferStart);
  for (uint16_t o = bda::kKbdBufferStart; o < bda::kKbdBufferEnd; ++o) memory_->SetBda(o, 0);
  memory_->SetBda(bda::kShiftFlags, 0);
}

uint16_t Keyboard::Sane(uint16_t offset) const {
  if (offset < bda::kKbdBufferStart || offset >= bda::kKbdBufferEnd || (offset & 1))
    return bda::kKbdBufferStart;
  return offset;
}

uint16_t Keyboard::Next(uint16_t offset) const {
  offset = uint16_t(Sane(offset) + 2);
  // From 3Ch the next offset would be 3Eh, the end, so it becomes 1Eh.
  return offset >= bda::kKbdBufferEnd ? bda::kKbdBufferStart : offset;
}

bool Keyboard::Empty() const {
  return Sane(memory_->BdaWord(bda::kKbdHead)) == Sane(memory_->BdaWord(bda::kKbdTail));
}

bool Keyboard::Full() const {
  // One word stays unused, because a sixteenth key would make the tail equal the head and look
  // like an empty buffer.
  return Next(memory_->BdaWord(bda::kKbdTail)) == Sane(memory_->BdaWord(bda::kKbdHead));
}

bool Keyboard::Put(KeyWord key) {
  if (Full()) return false;
  uint16_t tail = Sane(memory_->BdaWord(bda::kKbdTail));
  memory_->SetBdaWord(tail, key);
  memory_->SetBdaWord(bda::kKbdTail, Next(tail));
  return true;
}

std::optional<KeyWord> Keyboard::Peek() const {
  if (Empty()) return std::nullopt;
  return memory_->BdaWord(Sane(memory_->BdaWord(bda::kKbdHead)));
}

std::optional<KeyWord> Keyboard::Take() {
  auto key = Peek();
  if (key) memory_->SetBdaWord(bda::kKbdHead, Next(memory_->BdaWord(bda::kKbdHead)));
  return key;
}

void Keyboard::Flush() {
  // The old words stay in memory; just the head moves.
  memory_->SetBdaWord(bda::kKbdHead, Sane(memory_->BdaWord(bda::kKbdTail)));
}

bool Keyboard::NumLock() const { return memory_->Bda(bda::kShiftFlags) & kNumLockBit; }

void Keyboard::Interrupt(Regs& r) {
  switch (r.ah()) {
    case 0x00:
    case 0x10:
      // The machine waits for a key before it calls this; an empty buffer gives 0.
      r.ax = Take().value_or(0);
      break;
    case 0x01:
    case 0x11: {
      auto key = Peek();
      // With no key waiting, ax keeps its old value and the zero flag alone tells the caller.
      r.zf = !key;
      if (key) r.ax = *key;
      break;
    }
    case 0x02:
    case 0x12:
      r.set_al(memory_->Bda(bda::kShiftFlags));
      break;
    default:
      break;
  }
}

}  // namespace platform
