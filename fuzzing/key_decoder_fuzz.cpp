// The terminal key decoder over any byte stream. The first byte chooses where
// the stream is cut into reads; the keys and mouse reports must be valid and
// the same whichever way the stream arrives.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "fuzzing/check.h"
#include "platform/terminal/key_decoder.h"

using platform::terminal::InputEvent;
using platform::terminal::KeyDecoder;

namespace {

void Check(const std::vector<InputEvent>& events) {
  for (const InputEvent& e : events) {
    if (e.kind == InputEvent::Kind::Key) {
      const unsigned ascii = e.key & 0xFF, scan = e.key >> 8;
      // An extended key has a scan code, and so has every character of the keyboard.
      FUZZ_CHECK(ascii >= 0x80 || scan != 0);
    } else {
      FUZZ_CHECK(e.mouse.col >= 1 && e.mouse.row >= 1 && (e.mouse.buttons & ~7) == 0);
    }
  }
}

void Feed(KeyDecoder& decoder, std::string_view bytes, std::vector<InputEvent>& out) {
  decoder.Feed(bytes, out);
  FUZZ_CHECK(decoder.PendingBytes() <= KeyDecoder::kLongestSequence);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const unsigned step = data[0] % 16 + 1;
  const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);

  KeyDecoder whole;
  std::vector<InputEvent> a;
  Feed(whole, stream, a);
  whole.Expire(a);

  // The same stream in reads of `step` bytes, then of one byte at a time.
  KeyDecoder cut, bytes;
  std::vector<InputEvent> b, c;
  for (std::size_t at = 0; at < stream.size(); at += step) Feed(cut, stream.substr(at, step), b);
  cut.Expire(b);
  for (std::size_t at = 0; at < stream.size(); ++at) Feed(bytes, stream.substr(at, 1), c);
  bytes.Expire(c);

  Check(a);
  FUZZ_CHECK(a == b && a == c);
  return 0;
}
