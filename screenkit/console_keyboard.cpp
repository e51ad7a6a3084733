// The keyboard: pushing keys into the BIOS type-ahead as if typed, waiting for
// one fresh key, and the Num Lock flag.
#include "platform/machine.h"
#include "screenkit/console.h"

namespace screenkit {

namespace bda = platform::bda;
using platform::PC;

void StuffKeys(std::string& keys) {
  if (keys.empty()) return;
  // 16 key words, one of which must stay free so that a full buffer is not
  // taken for an empty one: 15 keys at most.
  constexpr int kMaxKeys = 15;
  platform::Memory& m = PC().memory();
  uint16_t at = bda::kKbdBufferStart;
  int count = 0;
  for (std::size_t i = 0; i < keys.size() && count < kMaxKeys; ++i) {
    uint8_t c = uint8_t(keys[i]);
    platform::KeyWord key;
    if (c != 0) {
      key = platform::MakeKey(c, 0);
    } else {
      if (i + 1 >= keys.size()) break;  // a zero byte without its scan code
      key = platform::MakeKey(0, uint8_t(keys[++i]));
    }
    m.SetBdaWord(at, key);
    at = uint16_t(at + 2);
    ++count;
  }
  // The emulated PC runs no keyboard interrupt in between, so the pointers and
  // words need no guard while they change.
  m.SetBdaWord(bda::kKbdHead, bda::kKbdBufferStart);
  m.SetBdaWord(bda::kKbdTail, at);
}

int16_t FlushWaitKey() {
  PC().FlushTypeAhead();
  platform::KeyWord key = PC().WaitKey();
  uint8_t ascii = key & 0xFF;
  return ascii != 0 ? int16_t(ascii) : int16_t(-(key >> 8));
}

void NumLockOn() {
  platform::Memory& m = PC().memory();
  m.SetBda(bda::kShiftFlags, m.Bda(bda::kShiftFlags) | platform::kNumLockBit);
}

void NumLockOff() {
  platform::Memory& m = PC().memory();
  m.SetBda(bda::kShiftFlags, m.Bda(bda::kShiftFlags) & ~platform::kNumLockBit);
}

}  // namespace screenkit
