// The keyboard BIOS: the 16-word type-ahead in the BIOS data area (head and
// tail offsets 1Eh to 3Ch) and the shift-flag byte.
#pragma once

#include <optional>

#include "platform/backend.h"
#include "platform/memory.h"
#include "platform/regs.h"

namespace platform {

constexpr uint8_t kNumLockBit = 0x20;

class Keyboard {
 public:
  explicit Keyboard(Memory& memory) : memory_(&memory) {}
  void Reset();

  // Keyboard BIOS (interrupt 16h): 00h/10h wait for a key, 01h/11h look at the
  // next key (zero flag set when none waits), 02h/12h shift flags.
  // The machine feeds the type-ahead from the backend before calling this.
  void Interrupt(Regs& r);

  bool Empty() const;
  bool Full() const;
  // Puts a key word at the tail, as the keyboard interrupt does; false when full.
  bool Put(KeyWord key);
  // Takes the key word at the head, if any.
  std::optional<KeyWord> Take();
  std::optional<KeyWord> Peek() const;
  // Empties the type-ahead (head := tail).
  void Flush();

  bool NumLock() const;

 private:
  // A head or tail word that lies outside the buffer or off a word boundary is
  // taken back to the buffer's start, so that no access leaves it.
  uint16_t Sane(uint16_t offset) const;
  uint16_t Next(uint16_t offset) const;
  Memory* memory_;
};

}  // namespace platform
